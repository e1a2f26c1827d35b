// The restore's reader, and the content check of what it accepts, over any bytes as the first
// volume of a backup. Later volumes are asked for and never come: the operator gives up.

#include "backup/CteniZalohy.h"
#include "backup/KontrolaObsahu.h"
#include "backup/Soubor.h"
#include "common/MessageBox.h"

#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Cancels every prompt and says yes to giving the restore up, so no prompt comes twice.
class CVzdavajici : public CZobrazovacZprav {
public:
    int Zobraz(const SZpravaBox& zprava) override {
        return zprava.nTlacitka == TLACITKA_OK_VYZVA ? int(IDNE) : PrvniTlacitko(zprava.nTlacitka);
    }
};

QString Slozka() {
    static const QString s_strSlozka = [] {
        QByteArray vzor = QDir::tempPath().toLocal8Bit() + "/fuzz-zaloha-XXXXXX";
        if (::mkdtemp(vzor.data()) == nullptr) {
            std::abort();
        }
        return QString::fromLocal8Bit(vzor);
    }();
    return s_strSlozka;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nDelka) {
    static CVzdavajici s_vzdavajici;
    NastavZobrazovacZprav(&s_vzdavajici);
    const QString strZdroj = Slozka() + QStringLiteral("/zaloha.tzl");
    const QString strVystup = Slozka() + QStringLiteral("/Tmp_new.dat");
    {
        QFile zdroj(strZdroj);
        if (!zdroj.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            zdroj.write(reinterpret_cast<const char*>(pData), qint64(nDelka)) != qint64(nDelka)) {
            std::abort();
        }
    }
    CSoubor vystup;
    if (!vystup.Vytvor(strVystup)) {
        std::abort();
    }
    CCteniZalohy cteni;
    if (cteni.Cti(strZdroj, vystup)) {
        JeDatabaziProgramu(strVystup);
    }
    return 0;
}
