#include "soak/Denik.h"

#include <QFile>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

CDenik::CDenik(const QString& strSoubor) {
    m_nSoubor = ::open(QFile::encodeName(strSoubor).constData(),
                       O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (m_nSoubor < 0) {
        throw std::runtime_error("journal cannot be opened");
    }
}

CDenik::~CDenik() {
    ::close(m_nSoubor);
}

void CDenik::Zapis(const SZaznamDeniku& zaznam) {
    QByteArray radek = QByteArray(1, zaznam.druh) + ' ' + QByteArray::number(zaznam.nKrok) + ' ' +
                       QByteArray::number(zaznam.nCasti) + ' ' +
                       QByteArray(NazevDruhu(zaznam.operace)) + ' ' + zaznam.cSelhani + '\n';
    // One write of a short line to a file opened for appending lands whole; fsync puts it on
    // the disk before the operation it announces begins.
    if (::write(m_nSoubor, radek.constData(), size_t(radek.size())) != radek.size() ||
        ::fsync(m_nSoubor) != 0) {
        throw std::runtime_error("journal cannot be written");
    }
}

QList<SZaznamDeniku> CDenik::Precti(const QString& strSoubor) {
    QList<SZaznamDeniku> zaznamy;
    QFile soubor(strSoubor);
    if (!soubor.open(QIODevice::ReadOnly)) {
        return zaznamy;
    }
    const QList<QByteArray> radky = soubor.readAll().split('\n');
    // The last piece follows the last line break: empty, or a line the kill cut off.
    for (qsizetype i = 0; i + 1 < radky.size(); ++i) {
        const QList<QByteArray> casti = radky.at(i).split(' ');
        SZaznamDeniku zaznam;
        if (casti.size() != 5 || casti.at(0).size() != 1 || casti.at(4).size() != 1 ||
            !DruhPodleNazvu(QString::fromLatin1(casti.at(3)), zaznam.operace)) {
            throw std::runtime_error("journal line cannot be read");
        }
        zaznam.druh = SZaznamDeniku::EDruh(casti.at(0).at(0));
        zaznam.nKrok = casti.at(1).toLongLong();
        zaznam.nCasti = casti.at(2).toInt();
        zaznam.cSelhani = casti.at(4).at(0);
        zaznamy.append(zaznam);
    }
    return zaznamy;
}
