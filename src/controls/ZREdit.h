#pragma once

#include <QDate>
#include <QLineEdit>

enum ZRE_RESTYPE : int {
    ZRE_TEXT = 0,
    ZRE_INT = 1,
    ZRE_FLOAT = 2,
    ZRE_DATE = 6,
};

class CRodicPole;

// The typed edit field. Enter and the history key (Ctrl+Space) go to the nearest ancestor
// that implements CRodicPole.
class CZREdit : public QLineEdit {
    Q_OBJECT
public:
    // The history text a parent hands back is cut to this length.
    static constexpr int nMaxDelkaHistorie = 1023;

    explicit CZREdit(QWidget* pParent = nullptr);

    // Given once, as the form is built. A whole-number field takes, as it is typed or pasted,
    // only what can still become a whole number (a title typed into it lands nowhere); the
    // text the program puts in is not filtered, and the getters judge the whole text.
    void SetResType(ZRE_RESTYPE nTyp);
    ZRE_RESTYPE ResType() const { return m_nTyp; }

    // Each returns false (and leaves the output alone) when the text is not a value of the kind.
    // Blanks around the value are allowed. Whole numbers: an optional sign and digits, within
    // 32 bits. Decimals: a point or a comma. Dates: day.month.year with a four-digit year,
    // blanks allowed around each part (" 5. 3.2005", "5.3.2005", "05.03.2005").
    bool GetAsInt(qint32& nHodnota) const;
    bool GetAsLong(qint32& nHodnota) const;
    bool GetAsFloat(float& fHodnota) const;
    bool GetAsOleDate(QDate& datum) const;

    // Replaces the text with the history the parent keeps for this field; what Ctrl+Space
    // does, and what the frame's history command calls on the focused field. False when no
    // parent keeps history for it.
    bool VlozHistorii();

protected:
    bool event(QEvent* pUdalost) override;
    void keyPressEvent(QKeyEvent* pUdalost) override;

private:
    CRodicPole* Rodic() const;

    ZRE_RESTYPE m_nTyp = ZRE_TEXT;
};
