#pragma once

#include <QString>
#include <QVariantList>
#include <memory>

class CDatabaze;

// Visits the field members of a record set, one per column, in the column order.
class CFieldExchange {
public:
    virtual ~CFieldExchange() = default;
    virtual void Long(const char* szSloupec, qint32& nHodnota) = 0;
    virtual void Text(const char* szSloupec, QString& strHodnota) = 0;
    virtual void Bool(const char* szSloupec, bool& bHodnota) = 0;
    virtual void Single(const char* szSloupec, float& fHodnota) = 0;
};

// An updatable, scrollable result on one table (a dynaset). The SQL text selects rows of the
// set's table ("SELECT * FROM KNIHY WHERE KOD = ?"); every value is a bound parameter.
// Without SQL text the set opens the whole table, in the order the rows were added.
// Failures throw CDatabazovaChyba.
//
// The set keeps only the row identifiers of its result and reads the current row when it
// moves there, so a set on a whole table of hundreds of thousands of books stays small and
// opens fast. A forward scan that changes nothing reads rows ahead in ranges of identifiers;
// any change to the data (through any set or statement on the connection) or rollback makes
// the rows read ahead count for nothing, so what the set shows is always the table's now. As in a
// dynaset, a row added through the set joins its end, a deleted row is skipped by the moves, and a
// changed row stays in the set even when it no longer matches. Moving past an end leaves the set at
// BOF or EOF rather than failing.
class CRecordSet {
public:
    explicit CRecordSet(CDatabaze* pDB);
    virtual ~CRecordSet();
    CRecordSet(const CRecordSet&) = delete;
    CRecordSet& operator=(const CRecordSet&) = delete;

    // The SQL text begins "SELECT * FROM" (or "SELECT <table>.* FROM"); its WHERE and
    // ORDER BY may use subqueries and other tables.
    void Open(const QString& strSQL = {}, const QVariantList& parametry = {});
    void Close();
    bool IsOpen() const;

    bool IsBOF() const;
    bool IsEOF() const;
    // Empty: at the beginning and at the end right after opening.
    bool IsEmpty() const { return IsBOF() && IsEOF(); }

    void MoveFirst();
    void MoveNext();
    void MovePrev();
    void MoveLast();
    // By a signed number of rows from the current one; past an end the set is at BOF or EOF.
    // Move(0) reads the current row again.
    void Move(int nRadku);

    // Moves to the first row matching the criterion (a WHERE condition on the set's table);
    // returns false and stays where it was when none matches.
    bool FindFirst(const QString& strKriterium, const QVariantList& parametry = {});

    void Edit();
    // The field members start empty (0, empty text); the new row is written with all of them.
    void AddNew();
    // Writes the edited or new row; only columns whose value changed are written. After a new
    // row the set stays on the row it was on, with that row's values.
    void Update();
    // Gives the field members back the values they had before Edit or AddNew.
    void CancelUpdate();
    void Delete();
    // Runs the query again and moves to the first row.
    void Requery();

    // The set's table and its columns, for the schema and the integrity check.
    QString Tabulka() const { return GetDefaultSQL(); }
    void VymenPole(CFieldExchange& fx) { DoFieldExchange(fx); }

protected:
    // The table's name, "KNIHY"; its whole-table SQL is "SELECT * FROM KNIHY".
    virtual QString GetDefaultSQL() const = 0;
    virtual void DoFieldExchange(CFieldExchange& fx) = 0;

    CDatabaze* m_pDB;

private:
    struct SStav;
    std::unique_ptr<SStav> m_pStav;

    void NactiAktualni(int nSmer);
    void CtiDopredu();
    void Krokuj(int nKroku);
    bool NaRadku() const;
    void VyzadujRadek(const char* szOperace) const;
    void VyzadujOtevreni() const;
};
