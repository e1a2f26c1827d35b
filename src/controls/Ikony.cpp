#include "controls/Ikony.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <iterator>

// The resources live in a static library: nothing would pull their object file into the
// program without this reference.
static void InicializujZdroje() {
    Q_INIT_RESOURCE(ikony);
}

namespace {

// The sizes resources/CMakeLists.txt renders every drawing at, ascending.
constexpr int aVelikosti[] = {16, 20, 24, 32, 40, 48, 64};

// One drawing at its rendered sizes. Qt's own engine for image files reads every file it is
// given as soon as it is given (and asks each image plugin about it); this one reads a size
// when it is first painted and keeps the pixmap of every size and mode it has made.
class CObrazyIkony : public QIconEngine {
public:
    explicit CObrazyIkony(QString strZaklad)
        : m_strZaklad(std::move(strZaklad)) {}

    QIconEngine* clone() const override { return new CObrazyIkony(*this); }
    QString key() const override { return QStringLiteral("CObrazyIkony"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> velikosti;
        for (const int nVelikost : aVelikosti) {
            velikosti.append(QSize(nVelikost, nVelikost));
        }
        return velikosti;
    }

    QSize actualSize(const QSize& velikost, QIcon::Mode, QIcon::State) override {
        const int nStrana = std::min(velikost.width(), velikost.height());
        return QSize(nStrana, nStrana);
    }

    QPixmap pixmap(const QSize& velikost, QIcon::Mode rezim, QIcon::State) override {
        const int nStrana = std::min(velikost.width(), velikost.height());
        if (nStrana <= 0) {
            return {};
        }
        const quint64 nKlic = (static_cast<quint64>(nStrana) << 8) | static_cast<quint64>(rezim);
        if (const auto nalezeny = m_obrazy.constFind(nKlic); nalezeny != m_obrazy.cend()) {
            return *nalezeny;
        }
        QPixmap obraz = rezim == QIcon::Normal
                            ? Nakresli(nStrana)
                            : Odvozeny(rezim, pixmap(velikost, QIcon::Normal, QIcon::Off));
        m_obrazy.insert(nKlic, obraz);
        return obraz;
    }

    void paint(QPainter* pMalir, const QRect& obdelnik, QIcon::Mode rezim,
               QIcon::State stav) override {
        const qreal dPomer = pMalir->device() != nullptr ? pMalir->device()->devicePixelRatio() : 1;
        const int nStrana = std::min(obdelnik.width(), obdelnik.height());
        QPixmap obraz = pixmap(QSize(nStrana, nStrana) * dPomer, rezim, stav);
        obraz.setDevicePixelRatio(dPomer);
        QRect cil(QPoint(0, 0), obraz.deviceIndependentSize().toSize());
        cil.moveCenter(obdelnik.center());
        pMalir->drawPixmap(cil, obraz);
    }

private:
    // The rendered size itself, or the next larger one scaled down (the largest scaled up).
    QPixmap Nakresli(int nStrana) const {
        const int* pVetsi = std::lower_bound(std::begin(aVelikosti), std::end(aVelikosti), nStrana);
        const int nZdroj = pVetsi != std::end(aVelikosti) ? *pVetsi : std::end(aVelikosti)[-1];
        QImage obraz(m_strZaklad + QStringLiteral("-%1.png").arg(nZdroj), "PNG");
        if (obraz.isNull()) {
            return {};
        }
        if (nZdroj != nStrana) {
            obraz = obraz.scaled(nStrana, nStrana, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        return QPixmap::fromImage(std::move(obraz));
    }

    // Disabled and selected images as the style makes them from the normal one.
    static QPixmap Odvozeny(QIcon::Mode rezim, const QPixmap& normalni) {
        if (normalni.isNull() || QApplication::style() == nullptr) {
            return normalni;
        }
        QStyleOption volby;
        volby.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(rezim, normalni, &volby);
    }

    QString m_strZaklad;
    QHash<quint64, QPixmap> m_obrazy;
};

// The icon of one drawing by its resource path without the size; the same icon, and so the
// same engine with its pixmaps, for every caller.
QIcon NactiIkonu(const QString& strZaklad) {
    static const bool bZdroje = [] {
        InicializujZdroje();
        return true;
    }();
    Q_UNUSED(bZdroje);
    static QHash<QString, QIcon> s_ikony;
    if (const auto nalezena = s_ikony.constFind(strZaklad); nalezena != s_ikony.cend()) {
        return *nalezena;
    }
    const QIcon ikona = QFile::exists(strZaklad + QStringLiteral("-16.png"))
                            ? QIcon(new CObrazyIkony(strZaklad))
                            : QIcon();
    s_ikony.insert(strZaklad, ikona);
    return ikona;
}

} // namespace

QIcon IkonaCislo(int nCislo) {
    return NactiIkonu(QStringLiteral(":/ikony/%1").arg(nCislo));
}

QIcon IkonaPrikazu(int nIdPrikazu) {
    return NactiIkonu(QStringLiteral(":/ikony/toolbar/%1").arg(nIdPrikazu));
}

QIcon IkonaProgramu() {
    return NactiIkonu(QStringLiteral(":/ikony/tesmar"));
}
