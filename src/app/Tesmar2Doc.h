#pragma once

#include <QObject>
#include <memory>

class CDatabaze;

// The one document: it loads and saves nothing, it only owns the database connection for
// the run and hands it to the application object.
class CTesmar2Doc : public QObject {
    Q_OBJECT
public:
    explicit CTesmar2Doc(QObject* pParent = nullptr);
    ~CTesmar2Doc() override;

    // Opens the database tesmar.conf of the current folder names: Tesmar.mdb there by default,
    // exclusively, or a library on a server. On failure the error beep and message 2; false.
    bool OnNewDocument();
    // Closes the database; the application's m_pDB becomes null.
    void OnCloseDocument();

    CDatabaze* Databaze() const { return m_pDatabaze.get(); }

private:
    std::unique_ptr<CDatabaze> m_pDatabaze;
};
