/*
 * Runs the subcontractor card, a screen whose mode glbDurum decides which actions are open: Ekle
 * for a new card, Degistir for changes, Gozat for viewing and Bos for an empty form. KayitOku
 * fills the edits, figures, picture and attribute rows from the service and ends in Gozat; kart()
 * collects the editable part back into one record for saving. The attribute rows live in the
 * memory table mt, which the grid edits, so a pending grid row must be posted before mt is read.
 * ResimYolu carries the picture name between loading and saving, since no edit shows it.
 */
#include "production/Fasoncu.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "core/ResimServisi.h"
#include "platform/Dialogs.h"
#include "production/ResimKutusu.h"
#include "production/UretimBelgesi.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"
#include "shell/FormAraclari.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvo {

TFrmFasoncu::TFrmFasoncu(QWidget* parent) : TFBaseHareket(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FrmFasoncu"));
    setWindowTitle(QStringLiteral("FASONCU KART"));
    Tag = 131100;
    auto* root = new QVBoxLayout(cxGroupBox2);
    auto* g = new QGridLayout;
    root->addLayout(g);
    int satir = 0;
    // Each call takes the next grid row and puts an optional companion widget beside the first, as
    // with the date and time on row 2. The order of the calls is therefore the order on screen.
    const auto ekle = [&](const QString& etiket, QWidget* w, QWidget* yan = nullptr) {
        auto* l = new QLabel(QStringLiteral("  ") + etiket, cxGroupBox2);
        g->addWidget(l, satir, 0);
        g->addWidget(w, satir, 1);
        if (yan)
            g->addWidget(yan, satir, 2);
        ++satir;
    };
    EdtPaketciKodu = adliEdit(cxGroupBox2, "EdtPaketciKodu", 1);
    EdtUnvan = adliEdit(cxGroupBox2, "EdtUnvan");
    DTarih = adliEdit(cxGroupBox2, "DTarih", 1);
    DSaat = adliEdit(cxGroupBox2, "DSaat", 1);
    CbAktif = adliOnay(cxGroupBox2, "CbAktif", QStringLiteral("Aktif"));
    chbOnay = adliOnay(cxGroupBox2, "chbOnay", QStringLiteral("Onay"));
    EdtCariNo = adliEdit(cxGroupBox2, "EdtCariNo");
    EdtCariUnvan = adliEdit(cxGroupBox2, "EdtCariUnvan", 2);
    EdtCariUnvan->setReadOnly(true);
    EdtCalisan = adliEdit(cxGroupBox2, "EdtCalisan");
    EdtSemtiL = adliEdit(cxGroupBox2, "EdtSemtiL");
    ekle(QStringLiteral("FasoncuKod"), EdtPaketciKodu);
    ekle(QStringLiteral("Unvan"), EdtUnvan);
    ekle(QStringLiteral("Tarih"), DTarih, DSaat);
    ekle(QString(), CbAktif, chbOnay);
    ekle(QStringLiteral("İlgili Cari No"), EdtCariNo, EdtCariUnvan);
    ekle(QStringLiteral("Çalışan Sayısı"), EdtCalisan);
    ekle(QStringLiteral("Semt / İL"), EdtSemtiL);
    // the figures are the form's own: never cleared by a mode change, always read-only
    const auto rakam = [&](const char* ad, const QString& etiket) {
        QLineEdit* e = adliEdit(cxGroupBox2, ad, 2);
        e->setReadOnly(true);
        ekle(etiket, e);
        return e;
    };
    LbFire = rakam("LbFire", QStringLiteral("Fire Adedi"));
    EdtCalismaHizi = rakam("EdtCalismaHizi", QStringLiteral("Çalışma Hızı"));
    EdtModelSayisi = rakam("EdtModelSayisi", QStringLiteral("Model Sayısı"));
    EdtToplamUrun = rakam("EdtToplamUrun", QStringLiteral("Toplam Ürün"));
    EdtFiyatOrt = rakam("EdtFiyatOrt", QStringLiteral("Fiyat Ortalaması"));
    // The menu opens only while the card can be edited. Its action is connected directly and not
    // through connectGuarded, so the call is wrapped in guarded here.
    imgresim = new ResimKutusu(cxGroupBox2, [this](QPoint p) {
        if (glbDurum != Ekle && glbDurum != Degistir)
            return;
        QMenu m;
        m.addAction(QStringLiteral("Resim Yükle"), this, [this] { guarded([this] { ResimYukle(); }); });
        m.exec(p);
    });
    imgresim->setObjectName(QStringLiteral("imgresim"));
    // The picture spans rows 0 to 4 of column 3, and the two buttons follow on rows 5 and 6. Rows
    // added above them with ekle do not move these fixed positions.
    g->addWidget(imgresim, 0, 3, 5, 1);
    cxButton1 = adliButon(cxGroupBox2, "cxButton1", QStringLiteral("Bağlı Olduğu İstasyonlar"));
    cxButton2 = adliButon(cxGroupBox2, "cxButton2", QStringLiteral("Bağlı Olduğu Numune İst."));
    g->addWidget(cxButton1, 5, 3);
    g->addWidget(cxButton2, 6, 3);
    mt->addField(QStringLiteral("Veri"));
    mt->addField(QStringLiteral("Unvan"));
    dbg = new GridView(cxGroupBox2, QStringLiteral("dbg"));
    dbg->addColumn(QStringLiteral("dbgVeri"), QStringLiteral("Veri"), QStringLiteral("Veri"), 150);
    dbg->addColumn(QStringLiteral("dbgUnvan"), QStringLiteral("Unvan"), QStringLiteral("Unvan"), 200);
    dbg->setTable(mt);
    root->addWidget(dbg, 1);

    connectGuarded(BtnVazgec, &QToolButton::clicked, this, [this] { BtnVazgecClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { close(); });
    gezinmeyiBagla([this](int yon) { Gezin(yon); });
    connectGuarded(EdtPaketciKodu, &QLineEdit::editingFinished, this, [this] { EdtPaketciKoduExit(); });
    connectGuarded(aramaDugmesi(EdtPaketciKodu, "EdtPaketciKoduButton"), &QAction::triggered, this,
                   [this] { EdtPaketciKoduPropertiesButtonClick(); });
    connectGuarded(EdtCariNo, &QLineEdit::editingFinished, this, [this] { EdtCariNoExit(); });
    connectGuarded(aramaDugmesi(EdtCariNo, "EdtCariNoButton"), &QAction::triggered, this,
                   [this] { EdtCariNoPropertiesButtonClick(); });
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
}

// The grid lets go of the table before the child objects are destroyed, which happens after this
// body.
TFrmFasoncu::~TFrmFasoncu()
{
    dbg->setTable(nullptr);
    Screens::releaseInstance(kSinif, this);
}

FasoncuService TFrmFasoncu::servis() const
{
    return FasoncuService(*Dm);
}

// Cuts after whichever separator comes last, so mixed paths work: in a\b/c.jpg the slash at index
// 3 wins and c.jpg is returned. A text without a separator comes back whole, and one ending in a
// separator gives an empty name.
QString TFrmFasoncu::GetFileNameFromPath(const QString& pPath)
{
    const qsizetype i = qMax(pPath.lastIndexOf(u'\\'), pPath.lastIndexOf(u'/'));
    return i < 0 ? pPath : pPath.mid(i + 1);
}

// DefaultKartNo is a property the opener sets before showing the form; when it is blank no card is
// read here.
void TFrmFasoncu::FormShow()
{
    TFBaseHareket::FormShow();
    Screens::setInstance(kSinif, this);
    if (!DefaultKartNo.trimmed().isEmpty())
        KayitOku(DefaultKartNo.trimmed());
}

// Refills the shared subcontractor list on closing, since cards may have been added, changed or
// deleted here. The refill is skipped when Dm no longer exists.
void TFrmFasoncu::FormClose()
{
    TFBaseHareket::FormClose();
    if (Dm)
        guarded([] { Dm->FillFasoncuList(); });
}

// The mode is switched before the defaults are filled in, because a mode change can clear edits
// and would take the new values with it. The old picture name is dropped so that the new card does
// not inherit it.
void TFrmFasoncu::BtnEkleClick()
{
    durumaGec(QStringLiteral("Ekle"));
    CbAktif->setChecked(true);
    chbOnay->setChecked(false);
    ResimYolu.clear();
    DTarih->setText(TDm::GetSqlDate().toString(bicim::kTarih));
    // Seconds are always written as 00, so 14:37:52 is shown as 14:37:00 while keeping the
    // three-part form.
    DSaat->setText(TDm::GetSqlTime().toString(QStringLiteral("HH:mm")) + QStringLiteral(":00"));
    mt->clear();
    dbg->insertRow();
    EdtPaketciKodu->setFocus();
}

void TFrmFasoncu::BtnVazgecClick()
{
    mt->clear();
    durumaGec(QStringLiteral("Bos"));
}

// A change can start only from a card that is being viewed, so there is always a loaded record
// behind Degistir when it is entered here.
void TFrmFasoncu::BtnDegistirClick()
{
    if (glbDurum != Gozat)
        return;
    durumaGec(QStringLiteral("Degistir"));
    EdtUnvan->setFocus();
}

// Gathers the editable fields; the read-only figures are left out because the service computes
// them. Unreadable date or time text does not throw here but gives an invalid QDate or QTime in
// the record.
FasoncuKart TFrmFasoncu::kart() const
{
    FasoncuKart k;
    k.kod = EdtPaketciKodu->text().trimmed();
    k.unvan = EdtUnvan->text();
    k.tarih = QDate::fromString(DTarih->text(), bicim::kTarih);
    k.saat = QTime::fromString(DSaat->text(), bicim::kSaat);
    k.aktif = CbAktif->isChecked();
    k.onay = chbOnay->isChecked();
    k.cariNo = EdtCariNo->text().trimmed();
    k.calisanSayisi = EdtCalisan->text();
    k.semtIl = EdtSemtiL->text();
    k.resimYolu = ResimYolu;
    // Each table row becomes a pair of Veri and Unvan in screen order, the same layout KayitOku
    // unpacks.
    for (int r = 0; r < mt->rowCount(); ++r)
        k.ozellikler << qMakePair(mt->value(r, QStringLiteral("Veri")).toString(),
                                  mt->value(r, QStringLiteral("Unvan")).toString());
    return k;
}

// Posts the grid row before kart() reads the table, then writes. The Ekle mode tells the service
// that this is a new card, so the mode may move to Gozat only after the write. When the write does
// not succeed, the form keeps its mode and its texts.
void TFrmFasoncu::BtnKaydetClick()
{
    if (!kaydedilebilir())
        return;
    if (!dbg->postRow())
        return;
    FasoncuKart k = kart();
    if (!uretim::calistir(this, nullptr, [&] { servis().kaydet(k, glbDurum == Ekle); }))
        return;
    EdtPaketciKodu->setFocus();
    durumaGec(QStringLiteral("Gozat"));
    TFBaseHareket::BtnKaydetClick();
}

void TFrmFasoncu::BtnSilClick()
{
    if (!silinebilir())
        return;
    // The code is read once at the start, so the check and the deletion concern the same card. A
    // reason against deleting is shown before the user is asked to confirm, which spares a
    // pointless question.
    const QString kod = EdtPaketciKodu->text().trimmed();
    FasoncuService sv = servis();
    const QString engel = sv.silmeEngeli(kod);
    if (!engel.isEmpty()) {
        Dialogs::showMessage(engel);
        return;
    }
    if (!silmeOnaylandi())
        return;
    if (!uretim::calistir(this, nullptr, [&] { sv.sil(kod); }))
        return;
    mt->clear();
    durumaGec(QStringLiteral("Bos"));
}

void TFrmFasoncu::KayitOku(const QString& Kart_no)
{
    FasoncuService sv = servis();
    // The record is read before any widget is touched, so a code without a card leaves the screen
    // and the mode as they were.
    const std::optional<FasoncuKart> okunan = sv.oku(Kart_no);
    if (!okunan)
        return;
    const FasoncuKart& k = *okunan;
    EdtPaketciKodu->setText(k.kod);
    EdtUnvan->setText(k.unvan);
    EdtCariNo->setText(k.cariNo);
    EdtCariUnvan->setText(k.cariNo.isEmpty() ? QString() : Dm->GetCariUnvanList(k.cariNo));
    DTarih->setText(k.tarih.toString(bicim::kTarih));
    DSaat->setText(k.saat.toString(QStringLiteral("HH:mm")) + QStringLiteral(":00"));
    CbAktif->setChecked(k.aktif);
    chbOnay->setChecked(k.onay);
    EdtCalisan->setText(k.calisanSayisi);
    EdtSemtiL->setText(k.semtIl);
    ResimYolu = k.resimYolu;
    resimGoster();
    // The figures are worked out for the database server's date, not the workstation's. Working
    // speed and average price are optional and stay blank when there is no value, so they cannot
    // be mistaken for a real zero.
    const FasoncuRakamlari r = sv.rakamlar(k.kod, TDm::GetSqlDate());
    LbFire->setText(fmt::formatFloat(bicim::kIkiHane, r.fire));
    EdtCalismaHizi->setText(r.calismaHizi ? fmt::formatFloat(bicim::kTam, *r.calismaHizi) : QString());
    EdtModelSayisi->setText(fmt::formatFloat(bicim::kTam, r.modelSayisi));
    EdtToplamUrun->setText(fmt::formatFloat(bicim::kTam, r.toplamUrun));
    EdtFiyatOrt->setText(r.fiyatOrtalamasi ? fmt::formatFloat(bicim::kIkiHane, *r.fiyatOrtalamasi) : QString());
    mt->beginUpdate();
    mt->clear();
    for (const auto& o : k.ozellikler)
        mt->appendRow(QVariantList{o.first, o.second});
    mt->endUpdate();
    // Coming last, this ends an add as well: a code typed in Ekle that turns out to exist leaves
    // the form viewing that card.
    durumaGec(QStringLiteral("Gozat"));
}

// Without a configured picture folder the picture area is left untouched. Otherwise a missing name
// or a file that cannot be loaded falls back to the placeholder picture.
void TFrmFasoncu::resimGoster()
{
    const QString klasor = userPrefs().glbCariResimYolu;
    if (klasor.isEmpty())
        return;
    // a stored name counts by its file-name part only, inside the picture folder
    const QString ad = ResimServisi::dosyaAdi(ResimYolu);
    QPixmap p;
    if (ad.isEmpty() || !p.load(QDir(klasor).filePath(ad)))
        p.load(ResimServisi::bosResim(Dm->ExeYolu));
    imgresim->setPixmap(p);
}

// Repeats the mode test of the picture menu, because this method is public and can be called
// without it.
void TFrmFasoncu::ResimYukle()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // the name is stored with the next save
    if (const std::optional<QString> ad = uretim::resimYukle(this, userPrefs().glbCariResimYolu, dosyaSec)) {
        ResimYolu = *ad;
        resimGoster();
    }
}

// The codes are fetched again at each step, so cards added or deleted meanwhile are taken into
// account. With no cards left the form is emptied; when belgeGezinti returns no code, the current
// card stays.
void TFrmFasoncu::Gezin(int yon)
{
    const QStringList kodlar = servis().kodlar();
    if (kodlar.isEmpty()) {
        BtnVazgecClick();
        return;
    }
    if (const std::optional<QString> kod = belgeGezinti(QList<QString>(kodlar), yon, EdtPaketciKodu->text().trimmed()))
        KayitOku(*kod);
}

// Acts only in add mode. A typed code that exists opens its card, while an unknown one leaves the
// form in Ekle so that entry goes on.
void TFrmFasoncu::EdtPaketciKoduExit()
{
    if (glbDurum != Ekle || EdtPaketciKodu->text().trimmed().isEmpty())
        return;
    KayitOku(EdtPaketciKodu->text().trimmed());
}

void TFrmFasoncu::EdtPaketciKoduPropertiesButtonClick()
{
    if (glbDurum != Ekle)
        return;
    if (uretim::ara(*Dm, objectName() + QStringLiteral(".EdtPaketciKodu"),
                    QStringLiteral("select PaketciKod,Unvan,Tarih From sss_kr_paketci"), QStringLiteral("PaketciKod"),
                    QStringLiteral("50,100,20"))) {
        // The picked code arrives in a field shared through Dm. Setting the text does not emit
        // editingFinished, so the card is read explicitly.
        EdtPaketciKodu->setText(Dm->gvListeleReturn1);
        KayitOku(Dm->gvListeleReturn1);
    }
}

void TFrmFasoncu::EdtCariNoExit()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // A blank account number clears the title without asking the service.
    const QString cari = EdtCariNo->text().trimmed();
    EdtCariUnvan->setText(cari.isEmpty() ? QString() : servis().cariUnvani(cari).toString());
}

void TFrmFasoncu::EdtCariNoPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // The text has to be a complete SQL condition, since it follows a closing and. The percent
    // sign in 'S%' is not followed by a digit, so arg replaces only the %1 marker.
    const QString filtre = uretim::cariFiltresi(*Dm);
    if (uretim::ara(*Dm, objectName() + QStringLiteral(".EdtCariNo"),
                    QStringLiteral("Select kartno, Unvan From v_carihesaplar Where kartno like 'S%' and aktif=1 and %1")
                        .arg(filtre),
                    QStringLiteral("kartno"), QStringLiteral("60,120"))) {
        EdtCariNo->setText(Dm->gvListeleReturn1);
        // Called by hand to fetch the title, as a text set from code does not trigger the exit
        // signal.
        EdtCariNoExit();
    }
}

// Limited to Gozat, so the code passed on is that of a loaded card and not one still being typed.
void TFrmFasoncu::cxButton1Click()
{
    if (glbDurum != Gozat)
        return;
    QWidget* w = Screens::create(QStringLiteral("TFrmFasoncuIstasyonSecim"), this);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Fasoncu İstasyon Seçim")));
        return;
    }
    // The dialog has this form as its parent and would otherwise live until the form closes;
    // deleting it here keeps repeated openings from piling up.
    const auto sil = qScopeGuard([w] { delete w; });
    w->setProperty("paketcikod", EdtPaketciKodu->text().trimmed());
    if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
}

} // namespace talvo
