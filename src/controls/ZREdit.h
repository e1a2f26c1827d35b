#pragma once

#include <QDate>
#include <QLineEdit>

enum ZRE_RESTYPE : int {
    ZRE_TEXT = 0,
    ZRE_INT = 1,
    ZRE_FLOAT = 2,
    ZRE_DATE = 6,
};

// The typed edit field. Enter and the history key (Ctrl+Space) go to the nearest ancestor
// that implements CRodicPole.
class CZREdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CZREdit(QWidget* pParent = nullptr);

    void SetResType(ZRE_RESTYPE nTyp);
    ZRE_RESTYPE ResType() const { return m_nTyp; }

    // Each returns false (and leaves the output alone) when the text is not a value of the kind.
    bool GetAsInt(qint32& nHodnota) const;
    bool GetAsLong(qint32& nHodnota) const;
    bool GetAsFloat(float& fHodnota) const;
    bool GetAsOleDate(QDate& datum) const;

protected:
    void keyPressEvent(QKeyEvent* pUdalost) override;

private:
    ZRE_RESTYPE m_nTyp = ZRE_TEXT;
};
