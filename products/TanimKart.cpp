/*
 * Drives a card screen around one key field. Leaving the field, Enter, the lookup and the
 * navigation bar lead, by default, to KayitOku, which the derived screen supplies; a hit brings
 * the screen to Gozat, a miss leaves the mode alone. Mode changes started here go through Gecis,
 * and `ayar` decides in which modes the lookup and the exit step run. The derived constructor has
 * to call anahtarKur, since the key methods use m_anahtar without testing it.
 */
#include "products/TanimKart.h"

#include "core/BelgeGezinti.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>

namespace talvo {

namespace {

// Gives the same bit as the Mod constants, so a mode list is tested with one `&`: Ekle | Degistir
// yields zero for Gozat.
unsigned bitOf(int durum)
{
    return 1u << durum;
}


} // namespace

TFTanimKart::TFTanimKart(QWidget* parent) : TFBaseHareket(parent)
{
    BtnEvrakEkle->hide();
    connectGuarded(BtnVazgec, &QToolButton::clicked, this, [this] { BtnVazgecClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { BtnCikisClick(); });
    // The bar counts first, previous, next, last, while Yon has Son at 1; a plain cast would turn
    // "previous" into "last".
    gezinmeyiBagla([this](int yon) {
        static constexpr Yon yonler[] = {Ilk, Onceki, Sonraki, Son};
        Gez(yonler[yon]);
    });
}

TFTanimKart::~TFTanimKart()
{
    // the fields outlive this part of the screen while it is destroyed
    if (m_anahtar)
        m_anahtar->removeEventFilter(this);
}

QWidget* TFTanimKart::anahtarKur(QLineEdit* edit)
{
    m_anahtar = edit;
    setTag(edit, 1);   // locked in change mode
    m_anahtarDugme = kodDugmesiKur(edit, nullptr, [this] { AnahtarAra(); });
    setTag(m_anahtarDugme, 1);   // the lookup decides by mode itself
    edit->installEventFilter(this);
    return m_anahtarDugme->parentWidget();
}

// The row widget takes over the code field's parent, so `kod` needs its parent and its object name
// before the call; the button's name is built from the latter.
QToolButton* TFTanimKart::kodDugmesiKur(QLineEdit* kod, QLineEdit* ad, const std::function<void()>& ara)
{
    auto* satir = new QWidget(kod->parentWidget());
    auto* l = new QHBoxLayout(satir);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    kod->setParent(satir);
    if (ad)
        ad->setParent(satir);   // before the button is made: the focus order stays code, name, button
    auto* dugme = new QToolButton(satir);
    dugme->setObjectName(kod->objectName() + QStringLiteral("Button"));
    dugme->setText(QStringLiteral("..."));
    l->addWidget(kod, 1);
    l->addWidget(dugme);
    if (ad)
        l->addWidget(ad, 2);
    connectGuarded(dugme, &QToolButton::clicked, this, ara);
    return dugme;
}

QLabel* TFTanimKart::etiket(const char* name, const QString& text)
{
    auto* l = new QLabel(text, cxGroupBox2);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

void TFTanimKart::buyukHarf(QLineEdit* edit)
{
    // textEdited reports typing but not setText, so the replacement below does not call this
    // handler again. setText moves the cursor to the end, hence the saved position.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString upper = QLocale(QLocale::Turkish, QLocale::Turkey).toUpper(text);
        if (upper == text)
            return;
        const int pos = edit->cursorPosition();
        edit->setText(upper);
        edit->setCursorPosition(pos);
    });
}

bool TFTanimKart::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_anahtar) {
        if (event->type() == QEvent::FocusOut) {
            // a dialog or menu coming up is not leaving the field
            const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
            // A screen that is already hidden loads nothing when its field loses the focus.
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && isVisible())
                guarded([this] { AnahtarCikis(false); });
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                guarded([this] { AnahtarCikis(true); });
                // Enter is consumed here; the focus event above still goes on to the base, as the
                // field needs it.
                return true;
            }
        }
    }
    return TFBaseHareket::eventFilter(watched, event);
}

// The order matters: durumaGec applies the base's locks, then Ekle is set again by the user's
// right, and gecisSonrasi comes last so that the screen can override both.
void TFTanimKart::Gecis(Durum d)
{
    durumaGec(d);
    if (ayar.ekleHerModda)
        BtnEkle->setEnabled(EkleYetki(Dm ? Dm->glbKullaniciAdi : QString(), Tag));
    gecisSonrasi(d);
}

void TFTanimKart::FormShow()
{
    TFBaseHareket::FormShow();
    if (ayar.etiketBosluk)
        etiketleriDuzenle();
    // the screen's own touches from the first mode on (the base entered it without them)
    Gecis(Durum(glbDurum));
}

void etiketleriSadelestir(QWidget* kok, const QString& onek)
{
    for (QLabel* l : kok->findChildren<QLabel*>()) {
        if (l->text().isEmpty())
            continue;
        // Trimming before the prefix is added keeps repeated runs stable: "  Kod" becomes "Kod"
        // and then "  Kod" again, although FormShow runs this at each show.
        l->setText(onek + l->text().trimmed());
        QFont f = l->font();
        f.setBold(false);
        l->setFont(f);
    }
}

void TFTanimKart::etiketleriDuzenle()
{
    etiketleriSadelestir(cxGroupBox2, QStringLiteral("  "));
}

void TFTanimKart::BtnEkleClick()
{
    Gecis(Ekle);
    m_anahtar->setFocus();
}

void TFTanimKart::BtnDegistirClick()
{
    if (glbDurum != Gozat)
        return;
    Gecis(Degistir);
}

void TFTanimKart::BtnVazgecClick()
{
    Gecis(Bos);
}

void TFTanimKart::BtnCikisClick()
{
    close();
}

void TFTanimKart::Gez(Yon yon)
{
    if ((yon == Sonraki || yon == Onceki) && !gezinebilir())
        return;
    const QStringList keys = anahtarListesi();
    if (keys.isEmpty()) {
        Gecis(Bos);
        return;
    }
    // this family numbers its buttons first, last, next, previous
    static const int adim[] = {0, 3, 2, 1};
    // Ilk, Son, Sonraki and Onceki (0, 1, 2, 3) go out as steps 0, 3, 2, 1. Reordering Yon means
    // reordering `adim` too.
    const std::optional<QString> hedef = belgeGezinti<QString>(keys, adim[yon], gosterilenAnahtar());
    if (!hedef)
        return;
    if (KayitOku(*hedef) && glbDurum != Gozat)
        Gecis(Gozat);
}

void TFTanimKart::AnahtarAra()
{
    if (!(ayar.aramaModlari & bitOf(glbDurum)) || !Dm)
        return;
    if (!ara(m_anahtar->objectName(), aramaSql(), ayar.aramaSonuc, ayar.aramaGenislik, gosterilenAnahtar()))
        return;
    m_anahtar->setText(Dm->gvListeleReturn1);
    // Called directly and not through AnahtarCikis: with the default lists a key chosen in
    // Degistir is still loaded, although leaving the field there does nothing.
    anahtarCikisAdimi();
    m_anahtar->setFocus();
}

void TFTanimKart::AnahtarCikis(bool enter)
{
    if (!(ayar.cikisModlari & bitOf(glbDurum)))
        return;
    const bool bos = gosterilenAnahtar().isEmpty();
    // With cikisBosIseYok off and enterBosIseYok on, leaving an empty field runs the exit step but
    // Enter in it does not.
    if (bos && (ayar.cikisBosIseYok || (enter && ayar.enterBosIseYok)))
        return;
    anahtarCikisAdimi();
}

void TFTanimKart::anahtarCikisAdimi()
{
    // A key that is not found keeps the mode, so a new code typed in Ekle can be filled in and
    // saved.
    if (KayitOku(gosterilenAnahtar()) && glbDurum != Gozat)
        Gecis(Gozat);
}

// TanimRet derives from Error and must be caught before it, or a refusal would get the failure
// heading and lose its focus step. Abort ends quietly with false; exceptions of other types pass
// through to the caller.
bool TFTanimKart::calistir(const std::function<void()>& fn, const QString& islem)
{
    try {
        fn();
        return true;
    } catch (const TanimRet& r) {
        Dialogs::showMessage(r.message());
        if (!r.alan().isEmpty())
            if (auto* w = findChild<QWidget*>(r.alan()))
                w->setFocus();
    } catch (const Abort&) {
    } catch (const Error& e) {
        Dialogs::showError(islem, e);
    }
    return false;
}

bool TFTanimKart::silmeOnay()
{
    return Dialogs::messageDlg(QStringLiteral("Kayıtı Silmek İstediğinize Emin misiniz?"), DlgType::Confirmation,
                               {DlgButton::Yes, DlgButton::No}, QStringLiteral("Uyarı Mesajı"))
        == DlgButton::Yes;
}

} // namespace talvo
