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
// Without SQL text the set opens the whole table. Failures throw CDatabazovaChyba.
class CRecordSet {
public:
    explicit CRecordSet(CDatabaze* pDB);
    virtual ~CRecordSet();
    CRecordSet(const CRecordSet&) = delete;
    CRecordSet& operator=(const CRecordSet&) = delete;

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
    void Move(int nRadku);

    // Moves to the first row matching the criterion (a WHERE condition on the set's table);
    // returns false and stays where it was when none matches.
    bool FindFirst(const QString& strKriterium, const QVariantList& parametry = {});

    void Edit();
    void AddNew();
    // Writes the edited or new row; only columns whose value changed are written.
    void Update();
    void CancelUpdate();
    void Delete();
    void Requery();

protected:
    // The table's name, "KNIHY"; its whole-table SQL is "SELECT * FROM KNIHY".
    virtual QString GetDefaultSQL() const = 0;
    virtual void DoFieldExchange(CFieldExchange& fx) = 0;

    CDatabaze* m_pDB;

private:
    struct SStav;
    std::unique_ptr<SStav> m_pStav;
};
