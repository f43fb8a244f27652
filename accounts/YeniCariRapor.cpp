// The account card's reports and links, its picture, its navigation, the buttons of its
// customer-relations tab, its openers and the folder's registrations.
#include "accounts/AylikGrafikCizim.h"
#include "accounts/CariGrafikService.h"
#include "core/ResimServisi.h"
#include "accounts/CrmBelgeListesi.h"
#include "accounts/CrmFirmaSahib.h"
#include "accounts/CrmListeEkrani.h"
#include "accounts/OzelCariAcici.h"
#include "accounts/YeniCari.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/report/Report.h"
#include "shell/EvrakGirisi.h"
#include "shell/MenuService.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"
#include "shell/ProgramStart.h"
#include "shell/RaporDialog.h"
#include "shell/Screens.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPixmap>
#include <QPointer>

// the resource of a static library is registered by a call outside any namespace
static void cariKaynaklari()
{
    // In a static library the linker can drop an object nobody refers to; this reference keeps the
    // resource in the program, and without it its files would not be found at run time.
    Q_INIT_RESOURCE(accounts);
}

namespace talvo {

namespace {

// A null Dm counts as having no right, so code that has got past a successful check may
// dereference Dm.
bool hakVar(int formNo)
{
    return Dm && Dm->YetkisiVarmi(Dm->glbKullaniciAdi, formNo);
}

// The card sheet the program carries; a template file of the same name replaces it.
QString cariKartSablonu()
{
    QFile f(QStringLiteral(":/accounts/Rapor/CariKart.trp"));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// Gives the path where a template would lie, which need not exist; BtnYazdirClick tests for the
// file before loading it.
QString cariKartDosyasi()
{
    return report::templateFile(QStringLiteral("CariKart"), Dm ? Dm->ExeYolu : QString());
}

} // namespace

// A set modalGoster takes over the running of the dialog; otherwise exec blocks until it closes.
// Callers take the return to mean that the dialog is finished, because they then destroy it or
// reread their lists.
void TFrmYeniCari::modal(QDialog& d)
{
    if (modalGoster)
        modalGoster(d);
    else
        d.exec();
}

// Opens a screen by its registered name alone, so its class need not be known here and its inputs
// travel as named properties. While Screens holds an instance under that name, a further request
// creates nothing.
void TFrmYeniCari::kayitliEkranAc(const QString& sinif, const QString& baslik, const QVariantMap& ayarlar, int tag,
                                  bool tekAcik)
{
    if (QWidget* acik = Screens::instance(sinif)) {
        // tekAcik decides only whether the window already open comes to the front; the request
        // ends here either way.
        if (tekAcik) {
            acik->raise();
            acik->activateWindow();
        }
        return;
    }
    // baslik is used for this message only. The window title changes only through a "caption"
    // entry in ayarlar.
    if (!Screens::has(sinif)) {
        Dialogs::showMessage(Screens::notAvailableText(baslik));
        return;
    }
    // A dialog may delete itself while it runs, for example through Qt's delete-on-close
    // attribute. The QPointer then becomes null and the delete further down is skipped instead of
    // freeing the object twice.
    QPointer<QWidget> w = Screens::create(sinif, this);
    if (!w)
        return;
    // Zero means that no tag is given, and the screen keeps the one it has.
    if (tag)
        setFormTag(w, tag);
    // setProperty accepts a name the class does not declare and stores it as a dynamic property,
    // so a misspelt key raises no error. The values are all in place before the window appears.
    for (auto it = ayarlar.cbegin(); it != ayarlar.cend(); ++it) {
        if (it.key() == QLatin1String("caption"))
            w->setWindowTitle(it.value().toString());
        else
            w->setProperty(it.key().toUtf8().constData(), it.value());
    }
    // Registered before it runs, because modal blocks: a request arriving in the meantime must
    // find this instance.
    Screens::setInstance(sinif, w);
    if (auto* d = qobject_cast<QDialog*>(w.data()))
        modal(*d);
    else
        w->show();
    // Only a dialog is finished at this point and can be deleted. Any other widget has just been
    // shown and must live on.
    if (w && qobject_cast<QDialog*>(w.data()))
        delete w.data();
    Screens::setInstance(sinif, nullptr);
}

// ---- "RAPORLAR" -------------------------------------------------------------------------

void TFrmYeniCari::btnBtnRaporClick()
{
    // The report handlers below repeat this state test, so calling one without the menu meets the
    // same limit.
    if (glbDurum == Gozat)
        pmRapor->popup(QCursor::pos());
}

void TFrmYeniCari::zelCariEkran1Click()
{
    if (glbDurum != Gozat)
        return;
    // Either right is enough; the message appears only when both are missing.
    if (!hakVar(184100) && !hakVar(184200)) {
        Dialogs::showMessage(QStringLiteral("Özel Cari Ekranına Yetkiniz Bulunmamaktadır."));
        return;
    }
    // The tag follows the card: m_kebir "120" opens the screen under 184100, any other value under
    // 184200.
    kayitliEkranAc(QStringLiteral("TFOzelCariEkrani"), QStringLiteral("Özel Cari Ekranı"),
                   {{QStringLiteral("DefaultCariNo"), hesapKodu()}}, m_kebir == QLatin1String("120") ? 184100 : 184200);
}

void TFrmYeniCari::zet1Click()
{
    if (glbDurum != Gozat)
        return;
    kayitliEkranAc(QStringLiteral("TFCariOzet"), QStringLiteral("Özet"),
                   {{QStringLiteral("pCariNo"), hesapKodu()}, {QStringLiteral("pPB"), cbDefaultPB->currentText()}});
}

// A missing right 182200 ends the click without a message. The screen gets the trimmed card number
// and m_kebir as two values, where zet1Click passes the single code from hesapKodu().
void TFrmYeniCari::Ekstre1Click()
{
    if (glbDurum != Gozat || !hakVar(182200))
        return;
    kayitliEkranAc(QStringLiteral("TFCariEkstre"), QStringLiteral("Ekstre"),
                   {{QStringLiteral("oc"), true},
                    {QStringLiteral("Ekstre"), QStringLiteral("Cari")},
                    {QStringLiteral("EdtKartNo"), EdtKartNo->text().trimmed()},
                    {QStringLiteral("glbKebir"), m_kebir},
                    {QStringLiteral("cbDefaultPB"), cbDefaultPB->currentText()}});
}

// Judged apart from Ekstre1Click: a user holding 182200 but not 182300 gets that statement and
// nothing here.
void TFrmYeniCari::EkstreDetay1Click()
{
    if (glbDurum != Gozat || !hakVar(182300))
        return;
    kayitliEkranAc(QStringLiteral("TFCariHareketDetay"), QStringLiteral("Ekstre(Detay)"),
                   {{QStringLiteral("oc"), true},
                    {QStringLiteral("Ekstre"), QStringLiteral("Cari")},
                    {QStringLiteral("EdtKartNo"), EdtKartNo->text().trimmed()},
                    {QStringLiteral("glbKebir"), m_kebir},
                    {QStringLiteral("cbDefaultPB"), cbDefaultPB->currentText()}});
}

void TFrmYeniCari::CariAnalizEkran1Click()
{
    if (glbDurum != Gozat)
        return;
    if (!hakVar(192000)) {
        Dialogs::showMessage(QStringLiteral("Yetkiniz Yoktur!"));
        return;
    }
    // the analysis opens itself by account number, beside this card
    if (Screens::runAction(QStringLiteral("CariSatisAnaliziAc"),
                           {{QStringLiteral("CariNo"), hesapKodu()},
                            {QStringLiteral("Acan"), QVariant::fromValue<QObject*>(this)}}))
        return;
    // Reached only when runAction reports that the request was not taken. With tekAcik true, a
    // repeated click brings an analysis that is still registered to the front.
    kayitliEkranAc(QStringLiteral("TFCariAnalizEkraniSatis"), QStringLiteral("Cari Analiz Ekranı Satış"),
                   {{QStringLiteral("caption"), QStringLiteral("CARİ ANALİZ EKRANI SATIS")},
                    {QStringLiteral("glbModelKod"), hesapKodu()}},
                   192000, true);
}

// One of the two statement rights is enough. As hakVar fails on a null Dm, *Dm is valid below.
void TFrmYeniCari::SatRaporlarAylk1Click()
{
    if (glbDurum != Gozat || (!hakVar(182200) && !hakVar(182300)))
        return;
    // The currency is passed by its position in cbDefaultPB, not by its text, so reordering the
    // entries of that box changes what the service is asked for.
    const AylikGrafik g =
        CariGrafikService(*Dm).aylik(m_kebir, hesapKodu(), cbDefaultPB->currentIndex(), TDm::GetSqlDate());
    TFCizgi f(this);
    aylikGrafikCiz(f, g);
    modal(f);
}

// ---- the card sheet and its design ------------------------------------------------------

void TFrmYeniCari::BtnYazdirClick()
{
    if (glbDurum != Gozat)
        return;
    // An existing shared preview is reused and left alive. Only a preview made here belongs to
    // kendi, which destroys it at the end of the method, after modal has returned.
    auto* paylasilan = qobject_cast<TFOnizleme*>(sharedForm(QStringLiteral("TFOnizleme")));
    std::unique_ptr<TFOnizleme> kendi;
    TFOnizleme* onizleme = paylasilan;
    if (!onizleme) {
        kendi = std::make_unique<TFOnizleme>(this);
        onizleme = kendi.get();
    }
    const QString dosya = cariKartDosyasi();
    // A template file on disk wins over the sheet built into the program.
    if (QFileInfo::exists(dosya))
        onizleme->frxReport1.load(dosya);
    else
        onizleme->frxReport1.loadFromText(cariKartSablonu(), QStringLiteral("CariKart"));
    // The parameters are set after either load, on the sheet that will be shown; together they
    // identify the card.
    onizleme->frxReport1.setParam(QStringLiteral("cari"), QStringLiteral("kebir"), m_kebir);
    onizleme->frxReport1.setParam(QStringLiteral("cari"), QStringLiteral("kartno"), EdtKartNo->text().trimmed());
    onizleme->Tip = QStringLiteral("CariKart");
    onizleme->CariUnvan = EdtUnvan->toPlainText();
    modal(*onizleme);
}

void TFrmYeniCari::btn1Click()
{
    if (glbDurum == Gozat)
        pmTanim->popup(QCursor::pos());
}

// Gives the editor both the file path and the built-in sheet. The report is a local object, so the
// editor must be done with it when the call returns.
void TFrmYeniCari::Dzenle1Click()
{
    report::Report r;
    TFOnizleme::tasarimIcinYukle(r, cariKartDosyasi(), cariKartSablonu());
    TFOnizleme::duzenleyici()(r, this);
}

// ---- definitions and attachments -----------------------------------------------------------

void TFrmYeniCari::L1Click()
{
    // For a dialog this call returns after closing, so the refill picks up what was added there.
    kayitliEkranAc(QStringLiteral("TFILTanimlama"), QStringLiteral("iL Ekle"), {});
    ilListeleriDoldur();
}

void TFrmYeniCari::lkeEkle1Click()
{
    kayitliEkranAc(QStringLiteral("TFUlkeTanim"), QStringLiteral("Ülke Ekle"), {});
    ulkeListeleriDoldur();
}

void TFrmYeniCari::BtnEvrakEkleClick()
{
    if (glbDurum != Gozat)
        return;
    // The last text joins the word and m_kebir, giving for example "Cari120".
    showAttachments(QStringLiteral("CARI"), EdtKartNo->text().trimmed(), QStringLiteral("Cari") + m_kebir, this);
}

// ---- the picture ------------------------------------------------------------------------------

QString TFrmYeniCari::GetFileNameFromPath(const QString& pPath)
{
    return ResimServisi::dosyaAdi(pPath);
}

// Shows the picture ad from the user's picture folder, and keeps in m_resim the path actually
// used, be it the picture or the placeholder.
void TFrmYeniCari::resimGoster(const QString& ad)
{
    const QString yol = ResimServisi::yol(userPrefs().glbCariResimYolu, ad);
    QPixmap p;
    if (!yol.isEmpty() && p.load(yol)) {
        m_resim = yol;
    } else {
        // a picture that cannot be loaded shows the placeholder, without a message
        m_resim = (Dm ? Dm->ExeYolu : QString()) + QStringLiteral("resimler/bos.jpg");
        // The path is joined without a separator, so ExeYolu has to end with one. If this load
        // fails too, the pixmap is null.
        p.load(m_resim);
    }
    imgresim->setPixmap(p);
}

void TFrmYeniCari::imgresimClick()
{
    if (glbDurum == Ekle || glbDurum == Degistir)
        pmResim->popup(QCursor::pos());
}

// The state is tested again, so a call that does not come through the menu of imgresimClick cannot
// change the picture of a card being viewed.
void TFrmYeniCari::ResimYkle1Click()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // A set resimSec replaces the file dialog; an empty result from either means that nothing was
    // chosen.
    const QString secilen = resimSec ? resimSec()
                                     : QFileDialog::getOpenFileName(this, QStringLiteral("Resim Yükle"), QString(),
                                                                    QStringLiteral("Resimler (*.jpg *.jpeg *.png *.bmp *.gif)"));
    if (secilen.isEmpty())
        return;
    // The card keeps what kopyala returns, not the path the user picked, and resimGoster resolves
    // that value against the same folder.
    ResimYolu = ResimServisi::kopyala(secilen, userPrefs().glbCariResimYolu, ResimServisi::Cakisma::YeniAd);
    resimGoster(ResimYolu);
}

// ---- navigation -------------------------------------------------------------------------------

void TFrmYeniCari::dxBarLargeButton1Click()
{
    Gez(Ilk);
}

// The button numbers do not follow the direction: 3 moves forward, 4 moves back, and 2 jumps to
// the last record.
void TFrmYeniCari::dxBarLargeButton3Click()
{
    Gez(Sonraki);
}

void TFrmYeniCari::dxBarLargeButton4Click()
{
    Gez(Onceki);
}

void TFrmYeniCari::dxBarLargeButton2Click()
{
    Gez(Son);
}

// ---- customer relations ---------------------------------------------------------------------------

bool TFrmYeniCari::crmModu(bool ekleDe)
{
    // Degistir always passes, while Ekle passes only if the caller asks for it with ekleDe.
    // Otherwise the user is told, so callers just return.
    if (glbDurum == Degistir || (ekleDe && glbDurum == Ekle))
        return true;
    Dialogs::showMessage(QStringLiteral("Sadece Değiştir Modunda Çalışır!"));
    return false;
}

// Takes ownership of d and destroys it once modal returns, so callers must not touch the pointer
// afterwards. The card's key is set as properties before the dialog runs.
void TFrmYeniCari::crmAc(QDialog* d)
{
    std::unique_ptr<QDialog> sahip(d);
    d->setProperty("Kebir", m_kebir);
    d->setProperty("KartNo", EdtKartNo->text().trimmed());
    modal(*d);
}

void TFrmYeniCari::kisiAc(const QString& tip, const QString& ad)
{
    // The mode is tested first, so a wrong mode gives its message even when the name is blank; a
    // blank name in the right mode does nothing.
    if (!crmModu() || ad.trimmed().isEmpty())
        return;
    auto* f = new TFCrmCariFirmaSahib(this);
    f->Unvan = ad;
    f->Tip = tip;
    crmAc(f);
}

void TFrmYeniCari::BtnFirmaSahibClick()
{
    kisiAc(QStringLiteral("Firma"), EdtFirmaSahib->text());
}

void TFrmYeniCari::BtnOrtak1Click()
{
    kisiAc(QStringLiteral("Ortak"), EdtOrtak1->text());
}

void TFrmYeniCari::BtnOrtak2Click()
{
    kisiAc(QStringLiteral("Ortak"), EdtOrtak2->text());
}

void TFrmYeniCari::BtnOrtak3Click()
{
    kisiAc(QStringLiteral("Ortak"), EdtOrtak3->text());
}

void TFrmYeniCari::BtnOrtakYapiClick()
{
    if (!crmModu())
        return;
    auto* f = new TFCrmCariYapiTanim(this);
    f->Tip = QStringLiteral("Ortak");
    crmAc(f);
    // The dialog has closed by now, so the box is refilled with any entries changed in it.
    yapiListesiDoldur(CbOrtaklikYapisi, QStringLiteral("crm_kr_ortaklikyapi"));
}

// Unlike the other buttons of this tab, this one also works while a new card is being added.
void TFrmYeniCari::BtnSirketYapiClick()
{
    if (!crmModu(true))
        return;
    auto* f = new TFCrmCariYapiTanim(this);
    f->Tip = QStringLiteral("Sirket");
    crmAc(f);
    yapiListesiDoldur(CbSirketYapisi, QStringLiteral("crm_kr_sirketyapi"));
}

void TFrmYeniCari::BtnMagSayClick()
{
    if (!crmModu())
        return;
    crmAc(new TFCrmCariMagazaTanim(this));
    // The counts are read again because the dialog may have changed them; the buttons for firms
    // and distributors do the same.
    sayilariOku();
}

void TFrmYeniCari::BtnFirmaSayClick()
{
    if (!crmModu())
        return;
    crmAc(new TFCrmCariCalisilanFirma(this));
    sayilariOku();
}

void TFrmYeniCari::BtnDistriSayClick()
{
    if (!crmModu())
        return;
    crmAc(new TFCrmCariDistributor(this));
    sayilariOku();
}

void TFrmYeniCari::BtnVarlikClick()
{
    if (crmModu())
        crmAc(new TFCrmCariVarliklar(this));
}

void TFrmYeniCari::BtnTeklifClick()
{
    if (crmModu())
        crmAc(new TFCrmCariTeklifler(this));
}

void TFrmYeniCari::BtnSiparisClick()
{
    if (crmModu())
        crmAc(new TFCrmCariSiparis(this));
}

// ---- openers ------------------------------------------------------------------------------------------

namespace {

// Runs one card from creation to destruction; it returns after the card has closed, so satis must
// stay valid for that long.
void kartAc(const QString& kebir, int tag, const QString& baslik, const QString& no, const QString& tip,
            YeniCariKodAlici* satis, QWidget* parent)
{
    const QString sinif = QStringLiteral("TFrmYeniCari");
    // Set before the card is constructed, so that the session already holds the right value while
    // the form is being built.
    menuSession().glbKebir = kebir;
    auto f = std::make_unique<TFrmYeniCari>(parent);
    setFormTag(f.get(), tag);
    if (!baslik.isEmpty())
        f->setWindowTitle(baslik);
    f->DefaultCariNo = no;
    f->Tip = tip;
    f->satisFormu = satis;
    // A card can be opened while another is registered. The earlier one is remembered and put back
    // at the end, before f is destroyed, so Screens is not left pointing at a dead form.
    QWidget* onceki = Screens::instance(sinif);
    Screens::setInstance(sinif, f.get());
    if (TFrmYeniCari::modalGoster)
        TFrmYeniCari::modalGoster(*f);
    else
        f->exec();
    Screens::setInstance(sinif, onceki);
}

} // namespace

// The first letter selects the kind of card: "M001" opens number "001" under kebir "120" with tag
// 181100, "S001" the same number under "320" with tag 181200. An empty code or another letter,
// lower case included, does nothing.
void TFrmYeniCari::CariKodIleAc(const QString& kod, QWidget* parent)
{
    if (kod.isEmpty())
        return;
    const bool musteri = kod.startsWith(u'M');
    if (!musteri && !kod.startsWith(u'S'))
        return;
    if (!hakVar(musteri ? 181100 : 181200)) {
        Dialogs::showMessage(musteri ? QStringLiteral("Cari Kart(Müşteri) Ekranına Yetkiniz Bulunmamaktadır.")
                                     : QStringLiteral("Cari Kart(Satıcı) Ekranına Yetkiniz Bulunmamaktadır."));
        return;
    }
    kartAc(musteri ? QStringLiteral("120") : QStringLiteral("320"), musteri ? 181100 : 181200,
           musteri ? QStringLiteral("CARIKART (MUSTERI)") : QStringLiteral("CARIKART (SATICI)"), kod.mid(1), QString(),
           nullptr, parent);
}

// Opens an empty card under "320". The right asked for is 301100, while the form carries tag
// 181200.
void TFrmYeniCari::SatinAlmadanAc(QWidget* parent)
{
    if (!hakVar(301100)) {
        Dialogs::showMessage(QStringLiteral("Cari Tanımlama Ekranına Yetkiniz Bulunmamaktadır."));
        return;
    }
    kartAc(QStringLiteral("320"), 181200, QString(), QString(), QString(), nullptr, parent);
}

void TFrmYeniCari::SatistanAc(const QString& kod, YeniCariKodAlici* satis, QWidget* parent)
{
    if (!hakVar(181100)) {
        Dialogs::showMessage(QStringLiteral("Cari Kart(Müşteri) Ekranına Yetkiniz Bulunmamaktadır."));
        return;
    }
    // The first character of the code is cut off without being looked at: "M017" gives "017". An
    // empty code opens the card with no number.
    kartAc(QStringLiteral("120"), 181100, QStringLiteral("CARIKART (MUSTERI)"), kod.isEmpty() ? QString() : kod.mid(1),
           QStringLiteral("Satis"), satis, parent);
}

// ---- registrations ---------------------------------------------------------------------------------------

namespace {

// T needs a constructor taking a parent widget. The text given is the key by which the screen is
// later found, so it must match the name used by callers.
template <class T>
void ekle(const char* sinif)
{
    Screens::add(QString::fromLatin1(sinif), [](QWidget* parent) -> QWidget* { return new T(parent); });
}

} // namespace

void registerAccountsScreens()
{
    // Comes first, so the resource is in place before a screen can be created. Until this function
    // has run, these screens and actions are unknown to Screens.
    cariKaynaklari();
    ekle<TFrmYeniCari>("TFrmYeniCari");
    ekle<TFCrmCariYapiTanim>("TFCrmCariYapiTanim");
    ekle<TFCrmCariMagazaTanim>("TFCrmCariMagazaTanim");
    ekle<TFCrmCariCalisilanFirma>("TFCrmCariCalisilanFirma");
    ekle<TFCrmCariDistributor>("TFCrmCariDistributor");
    ekle<TFCrmCariVarliklar>("TFCrmCariVarliklar");
    ekle<TFCrmCariFirmaSahib>("TFCrmCariFirmaSahib");
    ekle<TFCrmCariTeklifler>("TFCrmCariTeklifler");
    ekle<TFCrmCariSiparis>("TFCrmCariSiparis");
    registerOzelCariScreens();
    // A missing "kod" yields an empty string, which CariKodIleAc ignores.
    Screens::addAction(QStringLiteral("CariKartAc"),
                       [](const QVariantMap& a) { TFrmYeniCari::CariKodIleAc(a.value(QStringLiteral("kod")).toString()); });
    Screens::addAction(QStringLiteral("CariKartSatinAlma"), [](const QVariantMap&) { TFrmYeniCari::SatinAlmadanAc(); });
}

} // namespace talvo
