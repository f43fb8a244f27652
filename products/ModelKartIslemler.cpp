/*
 * Carries out the model card's further actions: opening related screens, stepping through models,
 * showing counts, choosing accounts and storing attachments. The constructor ties buttons, lookup
 * actions and menu items to the handlers, which take their input from the card through m_kart and
 * leave the SQL to m_servis. Screens open through ac, which passes values as named properties;
 * tekAc adds a check for an instance already open. Many handlers first test glbDurum, so that they
 * run only in browse mode or only during an edit. Some screens answer through shared fields of Dm,
 * which must be read right after the screen closes.
 */
#include "products/ModelKartIslemler.h"

#include "core/Arabul.h"
#include "core/Dm.h"
#include "core/ResimServisi.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/LookupButton.h"
#include "platform/Settings.h"
#include "platform/report/Report.h"
#include "products/ModelKart.h"
#include "products/NitelikOrtak.h"
#include "shell/DmEylemleri.h"
#include "shell/FormAraclari.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QPointer>

namespace talvo {

namespace {

const QString kUyari = QStringLiteral("Uyarı Mesajı");
// Each number serves twice: as the permission asked of YetkisiVarmi and as the Tag given to the
// screen that tekAc opens.
constexpr int kUretimEmriFormu = 132200, kSatisSiparisFormu = 230610, kUretimTakipFormu = 136200;

bool ekleVeyaDegistir(int durum)
{
    return durum == TFBaseHareket::Ekle || durum == TFBaseHareket::Degistir;
}

// The three attachments: form field, column, and the questions without and with a file.
struct Ek {
    QString TFModelKart::*alan;
    const char* sutun;
    const char* yok;
    const char* var;
};
// ekle picks an entry by position, so the order here is part of its contract. Each sutun must also
// be on the list that ekYaz accepts, or saving throws.
const Ek kEkler[] = {
    {&TFModelKart::epastal1, "epastal1", "Tanımlanmış Pastal Yok Yüklemek İster Misiniz?",
     "Tanımlanmış Pastalı Değiştirmek İster Misiniz?"},
    {&TFModelKart::epastal2, "epastal2", "Tanımlanmış Pastal Yok Yüklemek İster Misiniz?",
     "Tanımlanmış Pastalı Değiştirmek İster Misiniz?"},
    {&TFModelKart::edikim, "edikim", "Tanımlanmış Dikim Talimatı Yok Yüklemek İster Misiniz?",
     "Tanımlanmış Dikim Talimatını Değiştirmek İster Misiniz?"},
};

} // namespace

// Makes the object a child of the card, so both are destroyed together and the card pointer held
// in the connections stays valid for as long as they exist.
ModelKartIslemler::ModelKartIslemler(TFModelKart* kart) : QObject(kart), m_kart(kart), m_servis(*Dm)
{
    setObjectName(QStringLiteral("ModelKartIslemler"));
    const QString hata = QStringLiteral("İşlem başarısız.");
    // hata is captured by reference, which is fine because bagla is used only inside this
    // constructor; the inner lambda, which lives on, holds just this and f by value.
    const auto bagla = [this, &hata](QToolButton* b, void (ModelKartIslemler::*f)()) {
        connectGuarded(b, &QToolButton::clicked, this, [this, f] { (this->*f)(); }, hata);
    };
    bagla(kart->BtnGetir, &ModelKartIslemler::BtnGetirClick);
    bagla(kart->BtnTakip, &ModelKartIslemler::BtnTakipClick);
    bagla(kart->BtnKategori, &ModelKartIslemler::BtnKategoriClick);
    bagla(kart->BtnSezon, &ModelKartIslemler::BtnSezonClick);
    bagla(kart->BtnTema, &ModelKartIslemler::BtnTemaClick);
    bagla(kart->BtnNitelik, &ModelKartIslemler::BtnNitelikClick);
    bagla(kart->BtnYeniPazaryeri, &ModelKartIslemler::BtnYeniPazaryeriClick);
    // Shares the parent widget of BtnYeniPazaryeri, but starts hidden.
    BtnPazarYerleri = new QToolButton(kart->BtnYeniPazaryeri->parentWidget());
    BtnPazarYerleri->setObjectName(QStringLiteral("BtnPazarYerleri"));
    BtnPazarYerleri->setText(QStringLiteral("Pazar Yerleri"));
    BtnPazarYerleri->hide();
    bagla(BtnPazarYerleri, &ModelKartIslemler::BtnPazarYerleriClick);
    bagla(kart->BtnStokResim, &ModelKartIslemler::BtnStokResimClick);
    bagla(kart->BtnKioksResim, &ModelKartIslemler::BtnKioksResimClick);
    bagla(kart->dxBarLargeButton1, &ModelKartIslemler::dxBarLargeButton1Click);
    bagla(kart->dxBarLargeButton2, &ModelKartIslemler::dxBarLargeButton2Click);
    bagla(kart->dxBarLargeButton3, &ModelKartIslemler::dxBarLargeButton3Click);
    bagla(kart->dxBarLargeButton4, &ModelKartIslemler::dxBarLargeButton4Click);
    bagla(kart->btn1, &ModelKartIslemler::btn1Click);
    bagla(kart->BtnPastal1, &ModelKartIslemler::BtnPastal1Click);
    bagla(kart->BtnPastal2, &ModelKartIslemler::BtnPastal2Click);
    bagla(kart->BtnDikim, &ModelKartIslemler::BtnDikimClick);

    // One handler serves the four account fields. The field itself is captured, and hesapAra works
    // out from it which root accounts to search.
    for (QLineEdit* e : {kart->EdtAlisHesapNo, kart->EdtAlisIskontoHesapNo, kart->EdtSatisHesapNo,
                         kart->EdtSatisIskontoHesapNo}) {
        QAction* a = addLookupButton(e);
        a->setText(QStringLiteral("..."));
        a->setObjectName(e->objectName() + QStringLiteral("Ara"));
        connectGuarded(a, &QAction::triggered, this, [this, e] { hesapAra(e); });
    }

    // the definition screens sewing instructions use, and tying the sewing tables
    pmDikim = new QMenu(kart);
    pmDikim->setObjectName(QStringLiteral("pmDikim"));
    // The lambda copies the title but keeps only the pointer to the class name, so sinif must be a
    // string literal or something else that outlives the menu.
    const auto tanim = [this](const QString& yazi, const char* sinif) {
        QAction* a = pmDikim->addAction(yazi);
        connectGuarded(a, &QAction::triggered, this, [this, yazi, sinif] { ac(QString::fromLatin1(sinif), yazi); });
    };
    tanim(QStringLiteral("ÖLÇÜ BİRİMLERİ"), "TFOlcuBirimleri");
    tanim(QStringLiteral("BEDEN ÖLÇÜLERİ"), "TFBedenOlculeri");
    tanim(QStringLiteral("VARYANT"), "TFVaryant");
    GNCELLE1 = pmDikim->addAction(QStringLiteral("GÜNCELLE"));
    GNCELLE1->setObjectName(QStringLiteral("GNCELLE1"));
    connectGuarded(GNCELLE1, &QAction::triggered, this, [this] { GNCELLE1Click(); });
    DikimTalimat1 = kart->pmYazdir->addAction(QStringLiteral("Dikim Talimatı"));
    DikimTalimat1->setObjectName(QStringLiteral("DikimTalimat1"));
    connectGuarded(DikimTalimat1, &QAction::triggered, this, [this] { DikimTalimat1Click(); });
    // The button and the print menu item share one handler, so the browse mode test inside it
    // covers both.
    bagla(kart->BtnDikimTalimati, &ModelKartIslemler::DikimTalimat1Click);
    QAction* yikama = addLookupButton(kart->EdtYikama);
    yikama->setText(QStringLiteral("..."));
    yikama->setObjectName(QStringLiteral("EdtYikamaAra"));
    connectGuarded(yikama, &QAction::triggered, this, [this] { EdtYikamaPropertiesButtonClick(); });
    // Without this policy Qt does not emit customContextMenuRequested. The signal's position is
    // relative to the check box, hence the mapping to screen coordinates before the popup.
    kart->chbDikim->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(kart->chbDikim, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pmDikim->popup(m_kart->chbDikim->mapToGlobal(p)); });
}

ModelKartIslemler* ModelKartIslemler::of(const TFModelKart* kart)
{
    return kart->findChild<ModelKartIslemler*>(QStringLiteral("ModelKartIslemler"), Qt::FindDirectChildrenOnly);
}

// Anything other than Yes counts as a refusal.
bool ModelKartIslemler::sor(const QString& soru) const
{
    return Dialogs::messageDlg(soru, DlgType::Confirmation, {DlgButton::Yes, DlgButton::No}, kUyari) == DlgButton::Yes;
}

// Opens a screen by class name and returns false only when it cannot be created. A QDialog runs
// modally, so the caller goes on after it has closed; any other widget is shown and the call
// returns at once, without running kapaninca. Callers that read results straight after ac
// therefore depend on the screen being a dialog.
bool ModelKartIslemler::ac(const QString& sinif, const QString& baslik, const QVariantMap& ayarlar,
                           const std::function<void(QWidget*)>& kapaninca)
{
    // A QPointer turns null if the screen is deleted while its modal loop runs. The callback is
    // then skipped, and the delete below does nothing on null.
    QPointer<QWidget> w = Screens::create(sinif, m_kart);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(baslik));
        return false;
    }
    // the opened screen reads what the card hands over by name
    for (auto it = ayarlar.cbegin(); it != ayarlar.cend(); ++it)
        w->setProperty(it.key().toLatin1().constData(), it.value());
    if (auto* d = qobject_cast<QDialog*>(w.data())) {
        nitelik::modalGoster(d);
        // The callback must come before the delete, since it reads its results from the closed
        // dialog.
        if (w && kapaninca)
            kapaninca(w);
        delete w.data();
    } else {
        // Nobody waits for this kind of screen, so it has to delete itself on closing.
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setWindowModality(Qt::ApplicationModal);
        w->show();
    }
    return true;
}

// When the screen is already open it is only brought forward: the settings of this call are not
// passed on and the open one keeps its own.
void ModelKartIslemler::tekAc(const QString& sinif, const QString& baslik, int tag, const QVariantMap& ayarlar)
{
    if (QWidget* acik = Screens::instance(sinif)) {
        acik->activateWindow();
        acik->setFocus();
        return;
    }
    QVariantMap a = ayarlar;
    // The map is copied because ayarlar is const. The insert replaces any "Tag" the caller may
    // have put there.
    a.insert(QStringLiteral("Tag"), tag);
    ac(sinif, baslik, a);
}

// ---- wizard -----------------------------------------------------------------------------

void ModelKartIslemler::lb_wizardClick()
{
    TFModelKart* k = m_kart;
    if (k->glbDurum != TFBaseHareket::Gozat)
        return;
    // AraOk is shared through Dm, so it is cleared before the screen opens; a true left by an
    // earlier screen would otherwise start the follow-up questions.
    Dm->AraOk = false;
    QVariantMap ayar{{QStringLiteral("Cb_Cins"), k->cbCinsKod->currentText()},
                     {QStringLiteral("ModelKod"), k->edtModelKod->text().trimmed()},
                     {QStringLiteral("ModelUnvan"), k->EdtModelUnvan->text()},
                     {QStringLiteral("Tarih"), TDm::GetSqlDate()},
                     {QStringLiteral("Saat"), TDm::GetSqlTime()},
                     {QStringLiteral("Resim"), k->EdtResim->text()},
                     {QStringLiteral("Resim2"), k->eresim2},
                     {QStringLiteral("Resim3"), k->eresim3},
                     {QStringLiteral("Resim4"), k->eresim4},
                     {QStringLiteral("SeriAdet"), k->EdtSeri->text()},
                     {QStringLiteral("mdlAktif"), k->cbAktif->isChecked() ? 1 : 0},
                     {QStringLiteral("olcubirimi"), k->cbOlcuBirimi->currentText()},
                     {QStringLiteral("RafOmru"), k->EdtRafOmru->text()},
                     {QStringLiteral("yiktal"), k->EdtYikama->text()},
                     {QStringLiteral("tema"), k->CbTema->currentText()},
                     {QStringLiteral("sezon"), k->CbSezon->currentText()},
                     {QStringLiteral("kategori"), k->CbKategori->currentText()}};
    // Template codes travel as one comma-separated string, for example "A1,B2", and as an empty
    // string when nothing is ticked.
    QStringList isaretli;
    for (int i = 0; i < k->EdtAsorti->count(); ++i)
        if (k->EdtAsorti->item(i)->checkState() == Qt::Checked)
            isaretli << k->EdtAsorti->item(i)->data(Qt::UserRole).toString();
    ayar.insert(QStringLiteral("asortikalip"), isaretli.join(u','));
    for (int i = 0; i < 5; ++i)
        ayar.insert(QStringLiteral("ok%1").arg(i + 1), k->CbOk[i]->currentText());
    ac(QStringLiteral("TFrmYeniRenkStok"), QStringLiteral("Stok Kartı Oluşturma"), ayar);
    if (Dm->AraOk) {
        // The two lists in Dm run in parallel: the position of the kind in one finds its flag in
        // the other. An unknown kind gives -1 and skips the production order question.
        const int i = Dm->SLCinsList_Kod.indexOf(k->CinsKod);
        const bool uretilebilir = i >= 0 && Dm->SLCinsList_FlgUretilebilir.value(i) == QStringLiteral("1");
        if (uretilebilir && sor(QStringLiteral("Üretim Emri Tanımlamak İster Misiniz?"))) {
            // Here the question comes first and a missing permission is reported after a Yes. The
            // sales order below tests the permission first, so a user without it is not asked at
            // all.
            if (Dm->YetkisiVarmi(Dm->glbKullaniciAdi, kUretimEmriFormu))
                tekAc(QStringLiteral("TFrmUretimEmri"), QStringLiteral("Üretim Emri"), kUretimEmriFormu,
                      {{QStringLiteral("Model"), true}});
            else
                Dialogs::showMessage(QStringLiteral("Üretim Emri Ekranına Yetkiniz Bulunmamaktadır."));
        }
        if (Dm->YetkisiVarmi(Dm->glbKullaniciAdi, kSatisSiparisFormu)
            && sor(QStringLiteral("Satış Sipariş Tanımlamak İster Misiniz?")))
            tekAc(QStringLiteral("TFSatisSiparis"), QStringLiteral("Satış Sipariş"), kSatisSiparisFormu,
                  {{QStringLiteral("Model"), true}});
        Dm->AraOk = false;
    }
    // Runs whether or not AraOk was set, so the card shows the stored state again even after the
    // screen was left without a result.
    k->KayitOku(k->edtModelKod->text().trimmed());
}

// ---- sewing tables, counts, tracking ------------------------------------------------------

void ModelKartIslemler::GNCELLE1Click()
{
    if (m_kart->glbDurum != TFBaseHareket::Gozat)
        return;
    const QString model = m_kart->edtModelKod->text().trimmed();
    try {
        // The number is read before the transaction starts; only the six updates run inside it,
        // and they succeed or fail together.
        const qint64 no = m_servis.sonDikimNo(model);
        Dm->writeTransaction([&] { m_servis.dikimBagla(model, no); });
    } catch (const Abort&) {
        // Abort is passed on to the guard around the click instead of being shown here. Its clause
        // stands first so that it still applies if Abort is a kind of Error.
        throw;
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("İşlem başarısız."), e);
    }
}

// Fills the four count fields from the stored movements. The first row of the station grid is
// taken as the cutting station, so the order of the stations decides the cut count; with an empty
// grid the code is empty and sayilar returns 0 for it.
void ModelKartIslemler::BtnGetirClick()
{
    const MemTable* ist = m_kart->maliyet->mtIstasyon;
    const QString ilk = ist->rowCount() > 0 ? ist->value(0, QStringLiteral("Istasyon")).toString() : QString();
    const ModelSayilari s = m_servis.sayilar(m_kart->edtModelKod->text().trimmed(), ilk);
    // Up to 15 significant digits without padding: 12.5 stays "12.5" and 1250000 stays "1250000",
    // where the default of six digits would give "1.25e+06".
    const auto yaz = [](QLineEdit* e, double v) { e->setText(QString::number(v, 'g', 15)); };
    yaz(m_kart->EdtUeMiktar, s.uretim);
    yaz(m_kart->EdtKesimMiktar, s.kesim);
    yaz(m_kart->EdtUMGMiktar, s.giris);
    yaz(m_kart->EdtSVMiktar, s.satis);
}

void ModelKartIslemler::BtnTakipClick()
{
    if (m_kart->glbDurum != TFBaseHareket::Gozat)
        return;
    // The permission is tested before tekAc, so without it a tracking screen that is already open
    // is not brought forward either.
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, kUretimTakipFormu)) {
        Dialogs::showMessage(QStringLiteral("Yetkiniz Yoktur!"));
        return;
    }
    tekAc(QStringLiteral("TFUretimTakip"), QStringLiteral("Üretim Takip"), kUretimTakipFormu,
          {{QStringLiteral("pModelKod"), m_kart->edtModelKod->text().trimmed()}});
}

// ---- account editors ----------------------------------------------------------------------

void ModelKartIslemler::hesapAra(QLineEdit* e)
{
    TFModelKart* k = m_kart;
    QString kok;
    if (e == k->EdtAlisHesapNo)
        kok = Dm->Alis;
    else if (e == k->EdtAlisIskontoHesapNo)
        kok = Dm->AlisIskonto;
    else if (e == k->EdtSatisHesapNo)
        kok = Dm->Satis;
    else
        kok = Dm->SatisIskonto;
    // The key combines card and field names, so each account field has its own search entry.
    const QString anahtar = k->objectName() + u'.' + e->objectName();
    if (arabulKayitli(*Dm, anahtar, ModelKartIslemService::hesapAramaSql(kok), QStringLiteral("hesapno"),
                      QStringLiteral("60,120"),
                      aramaMetni(e)))
        e->setText(Dm->gvListeleReturn1);
    // setText does not emit editingFinished, so it is raised by hand. This happens after a
    // cancelled search too.
    Q_EMIT e->editingFinished();   // the name label
    e->setFocus();
}

// ---- screen openers -----------------------------------------------------------------------

void ModelKartIslemler::tanimAc(const QString& sinif, const QString& baslik, const QString& tablo)
{
    if (!ekleVeyaDegistir(m_kart->glbDurum)) {
        Dialogs::showMessage(QStringLiteral("Sadece Ekle veya Değiştir Modunda Çalışır!"));
        return;
    }
    ac(sinif, baslik);
    QComboBox* c = tablo == QStringLiteral("sss_pr_kategori") ? m_kart->CbKategori
                   : tablo == QStringLiteral("sss_pr_sezon")  ? m_kart->CbSezon
                                                              : m_kart->CbTema;
    // The choice is remembered as text because positions may shift in the new list. If the entry
    // is no longer there, findText returns -1 and the box ends up with nothing selected.
    const QString simdi = c->currentText();
    c->clear();
    c->addItems(ModelKartService(*Dm).secimListesi(tablo));
    c->setCurrentIndex(c->findText(simdi));
}

void ModelKartIslemler::BtnNitelikClick()
{
    if (m_kart->glbDurum != TFBaseHareket::Gozat)
        return;
    ac(QStringLiteral("TFTanimlar"), QStringLiteral("Nitelik Tanımları"),
       {{QStringLiteral("CinsKod"), m_kart->cbCinsKod->currentText()}, {QStringLiteral("Tip"), QStringLiteral("Nitelik")}});
}

void ModelKartIslemler::BtnYeniPazaryeriClick()
{
    if (m_kart->glbDurum != TFBaseHareket::Gozat) {
        Dialogs::showMessage(QStringLiteral("Sadece Gözat Modunda Çalışır!"));
        return;
    }
    ac(QStringLiteral("TFPazarYeriTanim"), QStringLiteral("Pazar Yerleri"));
}

void ModelKartIslemler::BtnPazarYerleriClick()
{
    if (m_kart->glbDurum != TFBaseHareket::Gozat)
        return;
    ac(QStringLiteral("TFPazarYerleri"), QStringLiteral("Pazar Yerleri"),
       {{QStringLiteral("ModelKod"), m_kart->edtModelKod->text().trimmed()}});
}

// Has no mode test, like the kiosk pictures below, so it also opens while the card is being
// edited, with the code then in the field.
void ModelKartIslemler::BtnStokResimClick()
{
    ac(QStringLiteral("TFStokResim"), QStringLiteral("Stok Resimleri"),
       {{QStringLiteral("ModelKod"), m_kart->edtModelKod->text().trimmed()}});
}

void ModelKartIslemler::BtnKioksResimClick()
{
    ac(QStringLiteral("TFModelKioks"), QStringLiteral("Kioks Resimler"),
       {{QStringLiteral("ModelKod"), m_kart->edtModelKod->text().trimmed()}});
}

// ---- navigation and design -------------------------------------------------------------------

void ModelKartIslemler::bosalt()
{
    m_kart->DurumDegistir(QStringLiteral("Bos"));
    m_kart->Temizle(m_kart);
}

void ModelKartIslemler::ucaGit(bool ilk)
{
    // With true and an empty kind the list holds all models by design date, so first and last mean
    // the oldest and the newest design. With a kind chosen they follow the code order.
    const QStringList l = m_servis.modelKodlari(m_kart->cbCinsKod->currentText(), true);
    if (l.isEmpty()) {
        bosalt();
        return;
    }
    m_kart->KayitOku(ilk ? l.first() : l.last());
}

// yon is the step from the present model, such as -1 or 1. Passing false keeps the list in code
// order; with an empty kind it holds only the models that have none.
void ModelKartIslemler::komsuyaGit(int yon)
{
    const QStringList l = m_servis.modelKodlari(m_kart->cbCinsKod->currentText(), false);
    if (l.isEmpty()) {
        bosalt();
        return;
    }
    const int i = l.indexOf(m_kart->edtModelKod->text().trimmed());
    // A code that is not in the list, such as that of an empty card, has no neighbour, so the card
    // stays as it is.
    if (i < 0)
        return;
    // Clamping stops at the ends: with three codes, index 2 and yon 1, 3 becomes 2 and the last
    // card is read again. The cast is there because std::clamp needs one type for all three
    // arguments.
    m_kart->KayitOku(l.at(std::clamp(i + yon, 0, int(l.size()) - 1)));
}

void ModelKartIslemler::btn1Click()
{
    const QString dosya = report::templateFile(QStringLiteral("ModelKart"), Dm->ExeYolu);
    report::Report r;
    r.load(dosya);   // a missing template: the report layer's message names the file
    TFOnizleme::duzenleyici()(r, m_kart);
}

// ---- attachments -------------------------------------------------------------------------------

void ModelKartIslemler::ekle(int hangi)
{
    if (m_kart->glbDurum != TFBaseHareket::Gozat)
        return;
    const Ek& ek = kEkler[hangi];
    // A reference to the card's own field, so the assignment at the end changes the card directly.
    QString& alan = m_kart->*ek.alan;
    const QString klasor = userPrefs().glbResimYolu;
    // A No to replacing the file means the user wants to see the present one. It opens only from a
    // local folder, when it exists and its type is allowed; otherwise nothing happens.
    if (!alan.isEmpty() && !sor(QString::fromUtf8(ek.var))) {
        // only pictures and documents are handed to the desktop
        const QString yol = ResimServisi::yol(klasor, alan);
        if (!yol.isEmpty() && !ResimServisi::webAdresiMi(klasor) && QFile::exists(yol) && ResimServisi::acilabilirMi(yol))
            dmDosyaAcici()(yol);
        return;
    }
    if (alan.isEmpty() && !sor(QString::fromUtf8(ek.yok)))
        return;
    // dosyaSec, when set, stands in for the file dialog. An empty answer from either counts as
    // cancelled.
    const QString secilen = dosyaSec ? dosyaSec() : QFileDialog::getOpenFileName(m_kart, QStringLiteral("Dosya Seç"));
    if (secilen.isEmpty())
        return;
    QString ad;
    try {
        const bool yerel = !klasor.trimmed().isEmpty() && !ResimServisi::webAdresiMi(klasor);
        // With a local picture folder the file is copied there and the name kopyala returns is
        // stored, which may differ from the chosen one. With no folder or a web address nothing is
        // copied and only the file name is kept.
        ad = yerel ? ResimServisi::kopyala(secilen, klasor, ResimServisi::Cakisma::YeniAd)
                   : ResimServisi::dosyaAdi(secilen);
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("Dosya kopyalanamadı."), e);
        return;
    }
    const QString model = m_kart->edtModelKod->text().trimmed();
    // The field changes only after the write has succeeded, so the card does not show a name that
    // the database refused.
    if (!kayitYap([&] { Dm->writeTransaction([&] { m_servis.ekYaz(model, QString::fromLatin1(ek.sutun), ad); }); }))
        return;
    alan = ad;
}

// ---- sewing instruction and washing template ---------------------------------------------------

void ModelKartIslemler::DikimTalimat1Click()
{
    TFModelKart* k = m_kart;
    if (k->glbDurum != TFBaseHareket::Gozat)
        return;
    const QString model = k->edtModelKod->text().trimmed();
    // The two lists get one entry per station row, empty values included, so equal positions
    // belong to the same station.
    QStringList istasyon, fason;
    const MemTable* ist = k->maliyet->mtIstasyon;
    for (int r = 0; r < ist->rowCount(); ++r) {
        istasyon << ist->value(r, QStringLiteral("Istasyon")).toString();
        fason << ist->value(r, QStringLiteral("VFason")).toString();
    }
    // Adds the quantities of all raw material rows: 0.25 and 0.10 are handed over as 0.35.
    double gramaj = 0;
    const MemTable* hm = k->maliyet->mtHamMadde;
    for (int r = 0; r < hm->rowCount(); ++r)
        gramaj += hm->value(r, QStringLiteral("Miktar")).toDouble();
    QStringList asorti;
    for (int i = 0; i < k->EdtAsorti->count(); ++i)
        if (k->EdtAsorti->item(i)->checkState() == Qt::Checked)
            asorti << k->EdtAsorti->item(i)->data(Qt::UserRole).toString();
    QVariantMap ayar{{QStringLiteral("ResimYolu"), k->EdtResim->text()},
                     {QStringLiteral("ResimYolu2"), k->eresim2},
                     {QStringLiteral("ResimYolu3"), k->eresim3},
                     {QStringLiteral("ResimYolu4"), k->eresim4},
                     {QStringLiteral("ModelKod"), model},
                     {QStringLiteral("CinsKod"), k->CinsKod},
                     {QStringLiteral("YikTal"), k->EdtYikama->text()},
                     {QStringLiteral("vAsorti"), asorti.isEmpty() ? 0 : 1},
                     {QStringLiteral("AsorKal"), asorti.join(u',')},
                     {QStringLiteral("HamMad"), k->mmo_HamMadde->toPlainText()},
                     {QStringLiteral("TGr"), gramaj},
                     {QStringLiteral("Tag"), 151400},
                     {QStringLiteral("SLIstasyon"), istasyon},
                     {QStringLiteral("SLVFason"), fason}};
    // The number is passed only when the sewing box is ticked. ilkDikimNo gives 0 when it finds no
    // instruction, so the screen then receives "0".
    if (k->chbDikim->isChecked())
        ayar.insert(QStringLiteral("DefaultHareketNo"), QString::number(m_servis.ilkDikimNo(model)));
    ac(QStringLiteral("TFDikimTalimati"), QStringLiteral("Dikim Talimatı"), ayar);
    // Reads the card again under the code noted before the screen opened.
    k->KayitOku(model);
}

void ModelKartIslemler::EdtYikamaPropertiesButtonClick()
{
    TFModelKart* k = m_kart;
    if (!ekleVeyaDegistir(k->glbDurum))
        return;
    ac(QStringLiteral("TFYTKalipSecim"), QStringLiteral("Yıkama Talimatı"),
       {{QStringLiteral("KalipKod"), k->EdtYikama->text()}, {QStringLiteral("gcinsKod"), k->CinsKod}},
       [k](QWidget* w) {
           const QString kod = w->property("mt_KalipKalipKod").toString(),
                         simge = w->property("mt_KalipSimge").toString();
           // Both empty means nothing was chosen, and the card keeps its template. If one is
           // filled, both are written, so symbol and code come from the same choice.
           if (kod.isEmpty() && simge.isEmpty())
               return;
           k->lb_simge->setText(simge);
           k->EdtYikama->setText(kod);
       });
}

} // namespace talvo
