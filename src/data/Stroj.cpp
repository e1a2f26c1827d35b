/*
 * Builds the engine-independent part of database access on the calls a particular engine supplies:
 * binding and running statements, and nested transactions. m_nUroven counts the open levels; the
 * outermost is a real transaction and the inner ones are savepoints. Each ZacniTransakci has to be
 * matched by Potvrd or Vrat.
 */
#include "data/Stroj.h"

#include "data/DatabazovaChyba.h"

namespace {

QString JmenoBodu(int nUroven) {
    return QStringLiteral("uroven%1").arg(nUroven);
}

} // namespace

// Clears the previous run and its values first; list index 0 goes to parameter 1.
void CPrikazStroje::Svaz(const QVariantList& hodnoty) {
    Reset();
    ZrusVazby();
    for (int i = 0; i < hodnoty.size(); ++i) {
        Svaz(i + 1, hodnoty.at(i));
    }
}

int CPrikazStroje::Proved(const QVariantList& hodnoty) {
    Svaz(hodnoty);
    return Proved();
}

int CStroj::Proved(const QString& strSQL, const QVariantList& parametry) {
    return Priprav(strSQL)->Proved(parametry);
}

QVariant CStroj::Hodnota(const QString& strSQL, const QVariantList& parametry) {
    const std::unique_ptr<CPrikazStroje> pPrikaz = Priprav(strSQL);
    pPrikaz->Svaz(parametry);
    if (!pPrikaz->Krok()) {
        return {};
    }
    // The value is taken before Reset ends the result it comes from.
    QVariant hodnota = pPrikaz->Hodnota(0);
    pPrikaz->Reset();
    return hodnota;
}

void CStroj::ZacniTransakci() {
    ProvedPrimo(m_nUroven == 0 ? QStringLiteral("BEGIN")
                               : QStringLiteral("SAVEPOINT ") + JmenoBodu(m_nUroven));
    // Raised only after success, so a failed start leaves the level unchanged.
    ++m_nUroven;
}

void CStroj::Potvrd() {
    if (m_nUroven == 0) {
        throw CDatabazovaChyba(QStringLiteral("Potvrzení bez zahájené transakce."));
    }
    // Confirming what the engine has already thrown away would report success for nothing;
    // PostgreSQL even answers COMMIT of a failed transaction by rolling it back quietly.
    const EStavTransakce stav = StavTransakce();
    if (stav == EStavTransakce::Ztracena) {
        throw CDatabazovaChyba(
            QStringLiteral("Transakci nelze potvrdit: spojení s databází bylo přerušeno."),
            CDatabazovaChyba::EDruh::ZtraceneSpojeni);
    }
    if (stav != EStavTransakce::Trva) {
        throw CDatabazovaChyba(
            QStringLiteral("Transakci nelze potvrdit: jeden z jejích příkazů selhal."));
    }
    // At level 2 this releases uroven1, the savepoint set when the level was 1. If it throws, the
    // level stays and Vrat can still follow.
    ProvedPrimo(m_nUroven == 1 ? QStringLiteral("COMMIT")
                               : QStringLiteral("RELEASE ") + JmenoBodu(m_nUroven - 1));
    --m_nUroven;
}

void CStroj::Vrat() {
    if (m_nUroven == 0) {
        return;
    }
    // Counted even when the engine has already dropped the transaction.
    ++m_nVraceni;
    --m_nUroven;
    const EStavTransakce stav = StavTransakce();
    if (stav == EStavTransakce::Zadna || stav == EStavTransakce::Ztracena) {
        return;
    }
    if (m_nUroven == 0) {
        ProvedPrimo(QStringLiteral("ROLLBACK"));
    } else {
        const QString strBod = JmenoBodu(m_nUroven);
        // ROLLBACK TO leaves the savepoint in place, so RELEASE has to remove it.
        ProvedPrimo(QStringLiteral("ROLLBACK TO %1; RELEASE %1").arg(strBod));
    }
}
