#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <functional>

// The settings record, stored as 164 bytes in tstts.dat in the working folder (little-endian,
// written field by field at fixed offsets).
class CNastaveni {
public:
    static constexpr int nVelikostZaznamu = 164;
    static constexpr quint32 nHodnotaMagie1 = 65535;
    static constexpr quint32 nHodnotaMagie2 = 61455;
    // The settings file's name in the working folder.
    static constexpr const char* szSoubor = "tstts.dat";

    quint32 nMagie1 = 0;
    quint16 nTiskPujcky = 0;  // 0 always, 1 on request, 2 never
    quint16 nTiskVraceni = 0; // the same
    qint32 bHesloPriStartu = 0;
    qint32 bZamykani = 0;
    quint16 bNeomezovat = 0; // 1 = the loan length is not limited
    std::array<char, 2> aRezerva1{};
    qint32 nDnuVypujcky = 30;
    quint16 nZobrazeniSestavy = 0; // 1 = the report view always maximised
    quint16 nDelkaHesla = 0;
    // The password's salted slow hash (see ZakodujHeslo), never the password itself.
    std::array<quint8, 64> aHeslo{};
    quint16 bCteckaKodu = 0; // 1 = Enter after a book code adds the book at once
    std::array<char, 66> aRezerva2{};
    quint32 nMagie2 = 0;

    bool Nacti();
    bool Zapis() const;

    // What the first-run dialog gives.
    struct SZakladniVolby {
        quint16 nTiskPujcky = 1;
        quint16 nTiskVraceni = 1;
        bool bHesloPriStartu = false;
        bool bZamykani = false;
        bool bNeomezovat = false;
        qint32 nDnuVypujcky = 30;
        quint16 nZobrazeniSestavy = 0;
        bool bCteckaKodu = false;
        QString strHeslo;
    };
    // Creates the file with the values of the first-run dialog. fnDialog is given the values
    // to propose, leaves the confirmed ones there and returns false when the dialog was not
    // confirmed; the file then keeps what it held.
    bool Vytvor(const std::function<bool(SZakladniVolby&)>& fnDialog);
    // The same for a record read whose password this program cannot check (HesloOveritelne):
    // the dialog proposes the record's values, and the new record keeps its reserved bytes.
    bool Prevezmi(const std::function<bool(SZakladniVolby&)>& fnDialog);

    // The dialogs' values of the record (the password field empty) and back; NastavVolby
    // leaves the password alone and stores 30 days when the loan length is not limited.
    SZakladniVolby Volby() const;
    void NastavVolby(const SZakladniVolby& volby);

    // PBKDF2-HMAC-SHA256 iterations of a stored password: one check takes about a fifth of a
    // second on a current desk machine, which makes guessing from a copied file slow.
    static constexpr quint32 nIteraceHesla = 100000;

    // Stores the password (outside 3 to 16 characters a random one nobody knows) as a format
    // tag, the iteration count, a fresh random salt and the hash; the rest of aHeslo is zeroed.
    void ZakodujHeslo(const QString& strHeslo);
    // Case and blanks count; the hashes are compared in constant time. A record whose aHeslo
    // carries no valid tag accepts nothing.
    bool OverHeslo(const QString& strHeslo) const;
    // aHeslo carries this program's tag. A record without it (written by the earlier
    // platform, whose password arithmetic is not this one) accepts no password at all.
    bool HesloOveritelne() const;

    // The 164 bytes as stored.
    QByteArray Zaznam() const;
    // Takes the first 164 bytes; false, and the record unchanged, when there are fewer or a
    // magic value is wrong.
    bool NastavZaznam(const QByteArray& zaznam);

    // The file name; tests may point it elsewhere.
    QString m_strSoubor = QString::fromLatin1(szSoubor);

private:
    // The new record is zaklad with the magic values, the dialog's values and its password.
    bool Zaloz(const CNastaveni& zaklad, SZakladniVolby navrh,
               const std::function<bool(SZakladniVolby&)>& fnDialog);
};
