/*
 * Turns a scanned barcode and a quantity into one document line. A text change and the end of
 * editing in the barcode field both lead to the step that presets the quantity and moves the
 * focus; Enter in the quantity field then resolves the barcode and writes the line through
 * m_alici. m_duzenlemede gates both steps, and m_alici.autoEdit() is the shared flag that keeps
 * the last one from starting while a line is being written.
 */
#include "stock/movements/BarkodTabancasi.h"

#include "core/Dm.h"
#include "core/BarkodOkuma.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "stock/movements/StokSatirAlicisi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace talvo {

TBarkodTabancasi::TBarkodTabancasi(StokSatirAlicisi& alici, std::function<bool()> duzenlemede, QWidget* parent,
                                   QString unvanAlani)
    : QWidget(parent), m_alici(alici), m_duzenlemede(std::move(duzenlemede)), m_unvanAlani(std::move(unvanAlani))
{
    setObjectName(QStringLiteral("PnlBarkod"));
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    EdtBarkodNo = new QLineEdit(this);
    EdtBarkodNo->setObjectName(QStringLiteral("EdtBarkodNo"));
    EdtMiktar = new QLineEdit(this);
    EdtMiktar->setObjectName(QStringLiteral("EdtMiktar"));
    h->addWidget(new QLabel(QStringLiteral("  Barkod"), this));
    h->addWidget(EdtBarkodNo, 2);
    h->addWidget(new QLabel(QStringLiteral("  Miktar"), this));
    h->addWidget(EdtMiktar, 1);
    connectGuarded(EdtBarkodNo, &QLineEdit::textChanged, this, [this] { EdtBarkodNoChange(); });
    connectGuarded(EdtBarkodNo, &QLineEdit::editingFinished, this, [this] { EdtBarkodNoExit(); });
    connectGuarded(EdtMiktar, &QLineEdit::returnPressed, this, [this] { EdtMiktarEnter(); });
}

// Counts the raw text, spaces included: "123456789012" is complete at its 12th character,
// "869123456789" is not and needs one more.
bool TBarkodTabancasi::tamamMi(const QString& barkod)
{
    // a card barcode of Turkish goods starts "869" and has 13 characters: it waits for the last
    return (barkod.size() == 12 && !barkod.startsWith(QLatin1String("869"))) || barkod.size() >= 13;
}

void TBarkodTabancasi::EdtBarkodNoChange()
{
    if (tamamMi(EdtBarkodNo->text()))
        EdtBarkodNoExit();
}

void TBarkodTabancasi::EdtBarkodNoExit()
{
    // setFocus() below takes the focus from the barcode field, whose editingFinished leads back
    // here; the hasFocus() test ends that second call.
    if (!m_duzenlemede() || EdtBarkodNo->text().trimmed().isEmpty() || EdtMiktar->hasFocus())
        return;
    EdtMiktar->setText(QStringLiteral("1"));
    EdtMiktar->setFocus();
    // The preset 1 is selected, so a typed 6 replaces it and gives 6, not 16.
    EdtMiktar->selectAll();
}

void TBarkodTabancasi::EdtMiktarEnter()
{
    if (m_alici.autoEdit() || !m_duzenlemede() || EdtMiktar->text().trimmed().isEmpty())
        return;
    const QString barkod = EdtBarkodNo->text().trimmed();
    const TTalvoBarcode okuyucu = barkoduOku(Dm, barkod);
    const auto bosalt = [this] {
        EdtBarkodNo->clear();
        EdtMiktar->clear();
        EdtBarkodNo->setFocus();
    };
    if (okuyucu.stokkod.isEmpty()) {
        bosalt();
        Dialogs::showMessage(QStringLiteral("Girilen değer geçerli değil."));
        return;
    }
    try {
        // Parsed before satirBaslat(), so an amount that throws leaves no line begun.
        const double miktar = fmt::parseAmount(EdtMiktar->text());
        // The flag returns to its former value when the block is left, by an exception too.
        const QScopedValueRollback sessiz(m_alici.autoEdit(), true);
        if (m_alici.satirBaslat()) {
            // After a last number of 4 this line gets 5, and storing it gives the next scan 6.
            const int sira = m_alici.sonSiraNo() + 1;
            m_alici.setSonSiraNo(sira);
            m_alici.alanYaz(QStringLiteral("SiraNo"), sira);
            m_alici.alanYaz(QStringLiteral("StokKod"), okuyucu.stokkod);
            m_alici.alanYaz(m_unvanAlani, Dm ? Dm->GetStokKodUnvanList(okuyucu.stokkod) : QString());
            m_alici.alanYaz(QStringLiteral("ModelKod"), okuyucu.modelkod);
            m_alici.alanYaz(QStringLiteral("BarkodNo"), barkod);
            m_alici.alanYaz(QStringLiteral("Miktar"), miktar);
            m_alici.satirKaydet();
        }
    } catch (const Abort&) {
    } catch (const Error&) {
    }
    bosalt();
}

} // namespace talvo
