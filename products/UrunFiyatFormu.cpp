/*
 * Runs the price list screen for either a model or a stock card, with the differences held in an
 * Ayar record. A key typed, searched or reached by navigation goes through AnahtarCikis to Yukle,
 * which fills mt and keeps a copy in m_ilk with its code in m_yuklenen. Saving hands that copy to
 * the service beside the edited table and then loads again. The state in glbDurum steers it all:
 * keys load only in Ekle, and editing starts only from Gozat.
 */
#include "products/UrunFiyatFormu.h"

#include "core/Arabul.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace talvo {

const UrunFiyatFormu::Ayar& UrunFiyatFormu::ayarOf(UrunFiyatListesiService::Tur tur)
{
    // Filled by position, so the order must follow the fields of Ayar. Both records are static,
    // which keeps the returned reference valid. Titles and messages are decoded as UTF-8 but
    // object names and SQL as Latin-1, so the latter should stay plain ASCII.
    static const Ayar model{UrunFiyatListesiService::Tur::Model, "FGenelFiyatListesi_ModelBazli",
                            "GENEL FIYAT LISTESI (MODEL BAZLI)", 230420, "EdtModelKod", "ModelKod", "LbModelUnvan",
                            "GenelFiyatListesiModelBazli", "ModelKod Geçerli Değil", "ModelKod Giriniz!",
                            "select modelkod as ModelKod, unvan as Unvan from sss_kr_modelkart", "ModelKod"};
    static const Ayar stok{UrunFiyatListesiService::Tur::Stok, "FGenelFiyatListesi_StokBazli",
                           "GENEL FIYAT LISTESI (STOK BAZLI)", 230430, "EdtStokKod", "StokKod", "LbStokUnvan",
                           "GenelFiyatListesiStokBazli", "StokKod Geçerli Değil", "StokKod Giriniz!",
                           "select stokkod as StokKod, unvan as Unvan from sss_kr_stokkart", "StokKod"};
    return tur == UrunFiyatListesiService::Tur::Model ? model : stok;
}

UrunFiyatFormu::UrunFiyatFormu(UrunFiyatListesiService::Tur tur, QWidget* parent)
    : TFBaseHareket(parent), m_servis(*Dm, tur), m_ayar(ayarOf(tur))
{
    const Ayar& ayar = m_ayar;
    setObjectName(QString::fromLatin1(ayar.formAdi));
    setWindowTitle(QString::fromUtf8(ayar.baslik));
    Tag = ayar.tag;
    BtnEvrakEkle->hide();
    mt = new MemTable(this);
    m_servis.tabloKur(*mt);

    auto* v = new QVBoxLayout(cxGroupBox2);
    auto* ust = new QHBoxLayout;
    v->addLayout(ust);
    auto* sol = new QGridLayout;
    ust->addLayout(sol, 1);
    auto* etiket = new QLabel(QString::fromUtf8(ayar.anahtarEtiket), cxGroupBox2);
    etiket->setObjectName(QStringLiteral("lblAnahtar"));
    m_anahtar = new QLineEdit(cxGroupBox2);
    m_anahtar->setObjectName(QString::fromLatin1(ayar.anahtarAdi));
    setTag(m_anahtar, 1);
    m_anahtar->installEventFilter(this);
    m_anahtarDugme = new QToolButton(cxGroupBox2);
    m_anahtarDugme->setObjectName(m_anahtar->objectName() + QStringLiteral("Button"));
    m_anahtarDugme->setText(QStringLiteral("..."));
    setTag(m_anahtarDugme, 1);
    m_unvan = new QLabel(cxGroupBox2);
    m_unvan->setObjectName(QString::fromLatin1(ayar.unvanAdi));
    // Holds a product name, not a caption; the tag also makes FormShow leave its text and font
    // alone.
    setTag(m_unvan, kTagNeverTranslate);
    sol->addWidget(etiket, 0, 0);
    sol->addWidget(m_anahtar, 0, 1);
    sol->addWidget(m_anahtarDugme, 0, 2);
    sol->addWidget(m_unvan, 0, 3);
    ustAlan = new QWidget(cxGroupBox2);
    ustAlan->setObjectName(QStringLiteral("ustAlan"));
    sol->addWidget(ustAlan, 1, 0, 1, 4);

    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    dbgTV->setTable(mt);
    // The list number and description are read-only; of the columns added here, only the prices
    // can be edited.
    dbgTV->addColumn(QStringLiteral("dbgTVListeNo"), QStringLiteral("ListeNo"), QStringLiteral("ListeNo"), 70)->setReadOnly(true);
    dbgTV->addColumn(QStringLiteral("dbgTVAciklama"), QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), 200)->setReadOnly(true);
    for (const QString& a : UrunFiyatListesiService::fiyatAlanlari())
        dbgTV->addColumn(QStringLiteral("dbgTV") + a, a, a, 90);
    v->addWidget(dbgTV, 1);

    connectGuarded(BtnVazgec, &QToolButton::clicked, this, [this] { BtnVazgecClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { BtnCikisClick(); });
    connectGuarded(m_anahtarDugme, &QToolButton::clicked, this, [this] { AnahtarAra(); });
    gezinmeyiBagla([this](int yon) { Gez(static_cast<Yon>(yon)); });
    izgaraDuzeni(dbgTV, QString::fromLatin1(m_ayar.izgaraBolumu));
}

UrunFiyatFormu::~UrunFiyatFormu()
{
    // The key field is a child widget and outlives this destructor body, so a focus change during
    // teardown must no longer reach the filter.
    m_anahtar->removeEventFilter(this);
}

void UrunFiyatFormu::FormShow()
{
    TFBaseHareket::FormShow();
    izgaraDuzenleriniOku();
    for (QLabel* l : cxGroupBox2->findChildren<QLabel*>()) {
        if (tagOf(l) == kTagNeverTranslate)
            continue;
        // Trimming first keeps the indent at two blanks when the form is shown again.
        l->setText(QStringLiteral("  ") + l->text().trimmed());
        QFont f = l->font();
        f.setBold(false);
        l->setFont(f);
    }
    // Enters the current state once more so that the grid limits, and in Bos or Ekle the clearing,
    // apply from the first display.
    Gecis(Durum(glbDurum));
}

bool UrunFiyatFormu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_anahtar) {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
            // Switching to another window or opening a popup menu is not leaving the field, so
            // neither triggers a load; nor does losing focus while the form is hidden.
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && isVisible())
                guarded([this] { AnahtarCikis(); });
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                guarded([this] { AnahtarCikis(); });
                // Enter is consumed here, whereas a focus loss goes on to the base class so the
                // field can still react to it.
                return true;
            }
        }
    }
    return TFBaseHareket::eventFilter(watched, event);
}

void UrunFiyatFormu::Gecis(Durum d)
{
    durumaGec(d);
    // one row per list: cells are edited, rows never added or removed
    dbgTV->setInsertAllowed(false);
    dbgTV->setDeleteAllowed(false);
    // In these states no product is loaded. A snapshot left behind would make a later save compare
    // against the previous product. Degistir keeps it, because the save needs it.
    if (d == Bos || d == Ekle) {
        m_ilk.reset();
        m_yuklenen.clear();
        m_unvan->clear();
        temizlendi();
    }
}

bool UrunFiyatFormu::calistir(const std::function<void()>& fn, const QString& islem)
{
    return fiyat::calistir(this, fn, islem);
}

void UrunFiyatFormu::BtnEkleClick()
{
    // The state comes first: AnahtarCikis accepts a key only in Ekle. Gecis does not empty mt, so
    // that is done separately.
    Gecis(Ekle);
    mt->clear();
    m_anahtar->setFocus();
}

bool UrunFiyatFormu::anahtarGecerli(const QString& kod)
{
    if (!Dm->GetStokKodUnvanList(kod).isEmpty())
        return true;
    Dialogs::showMessage(QString::fromUtf8(m_ayar.gecersiz));
    m_anahtar->setFocus();
    return false;
}

void UrunFiyatFormu::AnahtarCikis()
{
    const QString kod = m_anahtar->text().trimmed();
    // Once Yukle has found the card the state is Gozat, so the focus loss that follows an Enter
    // does not load twice. In Degistir a typed code is left alone as well.
    if (glbDurum != Ekle || kod.isEmpty())
        return;
    if (!anahtarGecerli(kod))
        return;
    Yukle(kod);
}

bool UrunFiyatFormu::Yukle(const QString& kod)
{
    // The grid is detached while the table is refilled and attached again before the result is
    // checked, so a failed load does not leave it without a table.
    dbgTV->setTable(nullptr);
    const bool ok = calistir([&] { m_servis.yukle(*mt, kod); }, QString());
    dbgTV->setTable(mt);
    if (!ok) {
        mt->clear();
        return false;
    }
    // Taken before the user can edit, so it holds the prices as loaded. m_yuklenen records whose
    // prices they are; the two belong together.
    m_ilk = std::make_unique<MemTable>();
    m_ilk->copyFrom(*mt);
    m_yuklenen = kod;
    const bool kartVar = m_ayar.tur == UrunFiyatListesiService::Tur::Model
        ? !Dm->GetModelKodUnvanList(kod).isEmpty()
        : !Dm->GetStokKodUnvanList(kod).isEmpty();
    if (kartVar) {
        // Bypasses Gecis, so the grid limits are repeated here. Without a card name the state
        // stays as it was.
        durumaGec(QStringLiteral("Gozat"));
        dbgTV->setInsertAllowed(false);
        dbgTV->setDeleteAllowed(false);
    }
    m_anahtar->setText(kod);
    m_unvan->setText(m_ayar.tur == UrunFiyatListesiService::Tur::Model ? Dm->GetModelKodUnvanList(kod)
                                                                       : Dm->GetStokKodUnvanList(kod));
    yuklendi(kod);
    return true;
}

void UrunFiyatFormu::AnahtarAra()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    const QString ad = objectName() + QLatin1Char('.') + m_anahtar->objectName();
    if (!arabulKayitli(*Dm, ad, QString::fromLatin1(m_ayar.aramaSql), QString::fromLatin1(m_ayar.aramaSonuc),
                       QStringLiteral("120,120"), m_anahtar->text()))
        return;
    // For a model in Ekle this only fills the field; the load follows on Enter or when the field
    // is left. A stock code is loaded right away below.
    m_anahtar->setText(Dm->gvListeleReturn1);
    // in mode Degistir the chosen code is the target of a copy: nothing is loaded
    if (glbDurum == Ekle && m_ayar.tur == UrunFiyatListesiService::Tur::Stok)
        AnahtarCikis();
    m_anahtar->setFocus();
}

void UrunFiyatFormu::Gez(Yon yon)
{
    QStringList kodlar;
    if (!calistir([&] { kodlar = m_servis.gezinmeListesi(); }, QString()))
        return;
    const std::optional<QString> hedef = fiyat::komsu(kodlar, m_anahtar->text().trimmed(), yon);
    // No neighbour in that direction: the screen stays as it is.
    if (!hedef)
        return;
    // Needed before the key is set, since AnahtarCikis loads only in Ekle. It also empties the
    // table, so edits not yet saved are dropped.
    BtnEkleClick();
    m_anahtar->setText(*hedef);
    AnahtarCikis();
}

void UrunFiyatFormu::BtnDegistirClick()
{
    // Gozat is reached after a card was found, so there is a loaded product to edit.
    if (glbDurum != Gozat)
        return;
    Gecis(Degistir);
}

void UrunFiyatFormu::BtnVazgecClick()
{
    Gecis(Bos);
}

void UrunFiyatFormu::BtnCikisClick()
{
    close();
}

void UrunFiyatFormu::BtnKaydetClick()
{
    if (!kaydedilebilir())
        return;
    // Brings the row still being edited into mt, so the checks and the save see its latest values;
    // a row that cannot be posted stops the save.
    if (!dbgTV->postRow())
        return;
    UrunFiyatListesiService::Kayit k;
    k.kod = m_anahtar->text().trimmed();
    const bool ok = calistir(
        [&] {
            // Refusals are thrown so that they leave through calistir like a failed save. This one
            // also carries the name of the field concerned.
            if (k.kod.isEmpty())
                throw FiyatListesiRet(QString::fromUtf8(m_ayar.bosAnahtar), m_anahtar->objectName());
            for (int r = 0; r < mt->rowCount(); ++r)
                if (mt->value(r, QStringLiteral("ListeNo")).toString().trimmed().isEmpty())
                    throw FiyatListesiRet(QStringLiteral("ListeNo Bos Kalemler Tespit Edildi!"));
            if (mt->rowCount() == 0)
                throw FiyatListesiRet(QStringLiteral("Herhangi Bir Giriş Yapmadınız.Kayıt Yapılamaz."));
            k.maliyet = kaydedilecekMaliyet();
            // Comes after the checks, so a refused entry does not get as far as the database.
            Dm->ReConn_to_DB();
            // onto another product than the loaded one every shown price is written
            const MemTable bos;
            // With A loaded and the key still A, the snapshot is the basis for comparison; with
            // the key changed to B, it is the empty table.
            m_servis.kaydet(k, *mt, k.kod == m_yuklenen && m_ilk ? *m_ilk : bos);
        },
        QStringLiteral("İşlem başarısız."));
    if (!ok)
        return;
    // Loading again replaces the snapshot with what is now stored, so a second save compares
    // against the saved prices. After a copy it also makes the target the loaded product.
    Yukle(k.kod);
    TFBaseHareket::BtnKaydetClick();
}

} // namespace talvo
