/*
 * Builds the filter dialog a statement screen rests on and carries it from opening to mail. The
 * constructor lays out the controls and links them to their handlers; FormShow loads the user's
 * saved choices, lays an opener's presets over them and, if there are any, starts a run at once.
 * BtnYazdirClick calls calistir and goes on to mailAdimi only when that succeeds, while filtre
 * hands over the controls' state as plain values. FormClose writes the choices back. Control
 * object names double as settings keys, so renaming one loses its saved value.
 */
#include "accounts/CariEkstreTaban.h"

#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "platform/report/Report.h"
#include "shell/ListeleDev.h"
#include "shell/RaporAyarlari.h"
#include "shell/RaporMaili.h"
#include "shell/Onizleme.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QProgressDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace talvo {

namespace {

QString oz(const QObject& o, const char* ad)
{
    return o.property(ad).toString();
}

// Code and label are the same text, which is why the rest of the dialog can test and tick entries
// by their visible words.
void doldur(CheckCombo* c, const QStringList& ogeler)
{
    for (const QString& s : ogeler)
        c->addEntry(s, s);
}

// Sets each entry either way, so ticks loaded from the settings don't survive beside the preset
// ones.
void sadece(CheckCombo* c, const QStringList& isaretli)
{
    for (int i = 0; i < c->entryCount(); ++i)
        c->setChecked(c->entryCode(i), isaretli.contains(c->entryCode(i)));
}

QString bir(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// Collects presets that an opener set on the object by name. A missing one becomes an empty string
// or false, so Ekstre alone decides whether there is anything to apply.
CariEkstreOnAyar CariEkstreOnAyar::ozelliklerden(const QObject& o)
{
    CariEkstreOnAyar a;
    a.ekstre = oz(o, "Ekstre");
    a.bicim = oz(o, "Bicim");
    a.tarihli = o.property("CbTarih").toBool();
    a.tarih1 = oz(o, "EdtTarih1");
    a.tarih2 = oz(o, "EdtTarih2");
    a.cariNo = oz(o, "EdtCariNo");
    a.drm = oz(o, "CbDrm");
    a.cariBoyut = oz(o, "CbCari");
    a.filtrePB = oz(o, "CbFiltrePB");
    a.dokumPB = oz(o, "CbDokumPB");
    a.kartNo = oz(o, "EdtKartNo");
    a.kebir = oz(o, "glbKebir");
    a.defaultPB = oz(o, "cbDefaultPB");
    return a;
}

// Both template functions are kept as pointers and called without a null test in BtnDuzenleClick,
// so a screen must pass two real functions.
TFCariEkstreTaban::TFCariEkstreTaban(const QString& bolum, bool bakiyeFiltresi, QString (*sablonDosyasi)(),
                                     QString (*yerlesikSablon)(), QWidget* parent)
    : TFBaseRaporDialog(parent), m_bolum(bolum), m_sablonDosyasi(sablonDosyasi), m_yerlesikSablon(yerlesikSablon)
{
    connectGuarded(BtnDuzenle, &QPushButton::clicked, this, [this] { BtnDuzenleClick(); });
    auto* g = new QGridLayout(cxGroupBox2);
    // Shared by reference with the row helpers, which advance it with the last widget of a row;
    // the rows therefore appear in the order of the calls below.
    int satir = 0;
    const auto kutu = [this](const char* ad, const QString& metin) {
        auto* c = new QCheckBox(metin, cxGroupBox2);
        c->setObjectName(QString::fromLatin1(ad));
        return c;
    };
    const auto edit = [this](const char* ad) {
        auto* e = new QLineEdit(cxGroupBox2);
        e->setObjectName(QString::fromLatin1(ad));
        return e;
    };
    const auto liste = [this](const char* ad, const QStringList& ogeler) {
        auto* c = new CheckCombo(cxGroupBox2);
        c->setObjectName(QString::fromLatin1(ad));
        doldur(c, ogeler);
        return c;
    };
    const auto dugme = [this](const char* ad) {
        auto* b = new QToolButton(cxGroupBox2);
        b->setObjectName(QString::fromLatin1(ad));
        b->setText(QStringLiteral("..."));
        return b;
    };

    // the rows: the box first, one field over two columns or two side by side, a list button last
    const auto aralikSatiri = [&](QCheckBox*& k, const char* kutuAdi, const QString& baslik, QLineEdit*& ilk,
                                  const char* ilkAdi, QLineEdit*& son, const char* sonAdi) {
        k = kutu(kutuAdi, baslik);
        ilk = edit(ilkAdi);
        son = edit(sonAdi);
        g->addWidget(k, satir, 0);
        g->addWidget(ilk, satir, 1);
        g->addWidget(son, satir++, 2);
    };
    const auto aramaSatiri = [&](QCheckBox*& k, const char* kutuAdi, const QString& baslik, QLineEdit*& e,
                                 const char* ad, QToolButton*& b, const char* dugmeAdi) {
        k = kutu(kutuAdi, baslik);
        e = edit(ad);
        b = dugme(dugmeAdi);
        g->addWidget(k, satir, 0);
        g->addWidget(e, satir, 1, 1, 2);
        g->addWidget(b, satir++, 3);
    };
    const auto listeSatiri = [&](QCheckBox*& k, const char* kutuAdi, const QString& baslik, CheckCombo*& c,
                                 const char* ad, const QStringList& ogeler) {
        k = kutu(kutuAdi, baslik);
        c = liste(ad, ogeler);
        g->addWidget(k, satir, 0);
        g->addWidget(c, satir++, 1, 1, 2);
    };

    aralikSatiri(cb_Tarih, "cb_Tarih", QStringLiteral("TARİH"), EdtTarih1, "EdtTarih1", EdtTarih2, "EdtTarih2");
    EdtTarih1->setPlaceholderText(QStringLiteral("gg.aa.yyyy"));
    EdtTarih2->setPlaceholderText(QStringLiteral("gg.aa.yyyy"));
    aramaSatiri(cb_CariNo, "cb_CariNo", QStringLiteral("CARİNO"), EdtCariNo, "EdtCariNo", BtnCariNoListe,
                "BtnCariNoListe");
    // "Hepsi" has to stay first: kosul begins its search for ticked codes at the second entry.
    listeSatiri(cb_Drm, "cb_Drm", QStringLiteral("DRM"), chb_Drm, "chb_Drm",
                {QStringLiteral("Hepsi"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    listeSatiri(cb_MS, "cb_MS", QStringLiteral("MÜŞTERİ/SATICI"), chb_Ms, "chb_Ms",
                {QStringLiteral("Müşteri"), QStringLiteral("Satıcı")});
    listeSatiri(cb_CariBoyut, "cb_CariBoyut", QStringLiteral("CARİ BOYUT"), chb_CariBoyut, "chb_CariBoyut",
                {QStringLiteral("Cari"), QStringLiteral("Karşılıksız")});
    aramaSatiri(cb_KartTipi, "cb_KartTipi", QStringLiteral("KART TİPİ"), EdtKartTipi, "EdtKartTipi", BtnKartTipiListe,
                "BtnKartTipiListe");
    // Without this filter the three members get no control, which is why the loops over the
    // controls test for null.
    if (bakiyeFiltresi)
        aralikSatiri(cb_Bakiye, "cb_Bakiye", QStringLiteral("BU BAKİYELER HARİÇ"), edtBakiye1, "edtBakiye1", EdtBakiye2,
                     "EdtBakiye2");

    g->addWidget(new QLabel(bakiyeFiltresi ? QStringLiteral("Filtre PB") : QStringLiteral("Filtre Para Birimi"), cxGroupBox2),
                 satir, 0);
    cb_FiltrePB = liste("cb_FiltrePB", {QStringLiteral("Hepsi"), QStringLiteral("TL"), QStringLiteral("USD"),
                                        QStringLiteral("EUR"), QStringLiteral("GBP")});
    g->addWidget(cb_FiltrePB, satir++, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Döküm Para Birimi"), cxGroupBox2), satir, 0);
    cb_DokumPB = new QComboBox(cxGroupBox2);
    cb_DokumPB->setObjectName(QStringLiteral("cb_DokumPB"));
    // The selected position is what gets saved, TL as 0 up to GBP as 3, so reordering these
    // entries would change the meaning of saved settings.
    cb_DokumPB->addItems({QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")});
    g->addWidget(cb_DokumPB, satir++, 1, 1, 2);
    cb_Devir = kutu("cb_Devir", QStringLiteral("Devir Tutarları Toplamı Etkilesin"));
    g->addWidget(cb_Devir, satir++, 0, 1, 3);
    chbMail = kutu("chbMail", QStringLiteral("Mail Göndermek İstiyorum"));
    cbMail = new QComboBox(cxGroupBox2);
    cbMail->setObjectName(QStringLiteral("cbMail"));
    cbMail->addItems({QStringLiteral("Pdf"), QStringLiteral("Excel")});
    g->addWidget(chbMail, satir, 0);
    g->addWidget(cbMail, satir++, 1, 1, 2);

    // Connected only now that the whole form exists, since cb_TarihClick reaches the fields of all
    // boxes, whichever one was toggled.
    for (QCheckBox* c : {cb_Tarih, cb_CariNo, cb_Drm, cb_MS, cb_CariBoyut, cb_KartTipi, cb_Bakiye, chbMail})
        if (c)
            connectGuarded(c, &QCheckBox::toggled, this, [this] { cb_TarihClick(); });
    connectGuarded(cb_FiltrePB, &CheckCombo::checksChanged, this, [this] { cb_FiltrePBPropertiesChange(); });
    connectGuarded(BtnCariNoListe, &QToolButton::clicked, this, [this] { EdtCariNoPropertiesButtonClick(); });
    connectGuarded(BtnKartTipiListe, &QToolButton::clicked, this, [this] { EdtKartTipiPropertiesButtonClick(); });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(0); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    cb_TarihClick();

    kartyetkim = Dm->GetCariKartFiltre(QStringLiteral("carino"));
}

void TFCariEkstreTaban::setOnAyar(const CariEkstreOnAyar& o)
{
    m_onAyar = o;
    m_onAyarVar = true;
    Ekstre = o.ekstre;
    if (!o.ekstre.isEmpty())
        oc = true;
}

// Serves the toggled signal of several boxes and derives the enabled states afresh from what is
// ticked, so it may be called at any time once the controls exist. Disabled fields keep their
// text.
void TFCariEkstreTaban::cb_TarihClick()
{
    EdtTarih1->setEnabled(cb_Tarih->isChecked());
    EdtTarih2->setEnabled(cb_Tarih->isChecked());
    EdtCariNo->setEnabled(cb_CariNo->isChecked());
    BtnCariNoListe->setEnabled(cb_CariNo->isChecked());
    chb_Drm->setEnabled(cb_Drm->isChecked());
    chb_Ms->setEnabled(cb_MS->isChecked());
    chb_CariBoyut->setEnabled(cb_CariBoyut->isChecked());
    EdtKartTipi->setEnabled(cb_KartTipi->isChecked());
    BtnKartTipiListe->setEnabled(cb_KartTipi->isChecked());
    if (cb_Bakiye) {
        edtBakiye1->setEnabled(cb_Bakiye->isChecked());
        EdtBakiye2->setEnabled(cb_Bakiye->isChecked());
    }
    cbMail->setEnabled(chbMail->isChecked());
}

// Ticking an entry can bring the signal back here; the test before setChecked leaves entries alone
// that are already ticked, so this comes to rest.
void TFCariEkstreTaban::cb_FiltrePBPropertiesChange()
{
    // "Hepsi" ticks the currencies; unticking it leaves them as they are
    if (cb_FiltrePB->isChecked(QStringLiteral("Hepsi")))
        for (const char* pb : {"TL", "USD", "EUR", "GBP"})
            if (!cb_FiltrePB->isChecked(QString::fromLatin1(pb)))
                cb_FiltrePB->setChecked(QString::fromLatin1(pb), true);
}

// The choice arrives in sonuc and the outcome in Dm->AraOk, so the flag has to be read right after
// the call; when it isn't set, the typed text stays.
void TFCariEkstreTaban::EdtCariNoPropertiesButtonClick()
{
    QString sonuc;
    ListeleDevSecim(sonuc,
                    QStringLiteral("select kartno, unvan from v_carihesaplar where aktif = 1 and ") + Dm->CariYetkim,
                    QStringLiteral("kartno"), QStringLiteral("100,200"), EdtCariNo->text());
    if (Dm->AraOk)
        EdtCariNo->setText(sonuc);
}

void TFCariEkstreTaban::EdtKartTipiPropertiesButtonClick()
{
    QString sonuc;
    ListeleDevSecim(sonuc, QStringLiteral("select mstip, unvan from om_pr_mstip"), QStringLiteral("mstip"),
                    QStringLiteral("100,200"), EdtKartTipi->text());
    if (Dm->AraOk)
        EdtKartTipi->setText(sonuc);
}

// Reads the controls as they stand, with no checks, so filtreGecerli or denetle has to judge the
// result before a query. Values behind an unticked box are copied too, and the matching flag tells
// whether they count.
CariEkstreFiltre TFCariEkstreTaban::filtre() const
{
    CariEkstreFiltre f;
    f.tarihli = cb_Tarih->isChecked();
    f.tarih1 = EdtTarih1->text();
    f.tarih2 = EdtTarih2->text();
    f.cariNoVar = cb_CariNo->isChecked();
    f.cariNo = EdtCariNo->text().trimmed();
    f.drmVar = cb_Drm->isChecked();
    for (int i = 0; i < chb_Drm->entryCount(); ++i)
        f.drm << TDm::CheckItem{chb_Drm->entryCode(i), chb_Drm->isChecked(chb_Drm->entryCode(i))};
    f.msVar = cb_MS->isChecked();
    f.musteri = chb_Ms->isChecked(QStringLiteral("Müşteri"));
    f.satici = chb_Ms->isChecked(QStringLiteral("Satıcı"));
    f.boyutVar = cb_CariBoyut->isChecked();
    f.boyutCari = chb_CariBoyut->isChecked(QStringLiteral("Cari"));
    f.boyutKarsiliksiz = chb_CariBoyut->isChecked(QStringLiteral("Karşılıksız"));
    f.kartTipiVar = cb_KartTipi->isChecked();
    f.kartTipi = EdtKartTipi->text().trimmed();
    if (cb_Bakiye) {
        f.bakiyeVar = cb_Bakiye->isChecked();
        f.bakiye1 = edtBakiye1->text();
        f.bakiye2 = EdtBakiye2->text();
    }
    for (const char* pb : {"TL", "USD", "EUR", "GBP"})
        if (cb_FiltrePB->isChecked(QString::fromLatin1(pb)))
            f.filtrePB << QString::fromLatin1(pb);
    f.dokumPB = cb_DokumPB->currentText();
    f.devir = cb_Devir->isChecked();
    return f;
}

// The user name is part of the file name, which keeps each user's settings apart; it goes through
// safeFileName because it ends up in a path.
QString TFCariEkstreTaban::raporIniYolu()
{
    return Paths::dataFolder() + QStringLiteral("Rapor") + Paths::safeFileName(Dm->glbKullaniciAdi) + QStringLiteral(".ini");
}

void TFCariEkstreTaban::ayarlariOku()
{
    const IniFile ini(raporIniYolu());
    const auto metin = [&](QLineEdit* e) { e->setText(ini.readString(m_bolum, e->objectName())); };
    const auto kutu = [&](QCheckBox* c) {
        c->setChecked(ini.readString(m_bolum, c->objectName(), QStringLiteral("0")).trimmed() == QLatin1String("1"));
    };
    const auto secim = [&](QComboBox* c) {
        // Text that is no number becomes 0, and so does a position outside the list: with four
        // entries, "2" selects the third and "7" the first.
        const int i = ini.readString(m_bolum, c->objectName(), QStringLiteral("0")).trimmed().toInt();
        c->setCurrentIndex(i >= 0 && i < c->count() ? i : 0);
    };
    for (QLineEdit* e : {EdtCariNo, EdtKartTipi, EdtTarih1, EdtTarih2, edtBakiye1, EdtBakiye2})
        if (e)
            metin(e);
    for (QCheckBox* c : {cb_Tarih, cb_CariNo, cb_Drm, cb_MS, cb_CariBoyut, cb_KartTipi, cb_Devir, chbMail, cb_Bakiye})
        if (c)
            kutu(c);
    secim(cb_DokumPB);
    secim(cbMail);
    {
        // With signals on, restoring "Hepsi" would run its handler and tick the currencies on its
        // own instead of leaving them to the saved list.
        const QSignalBlocker b(cb_FiltrePB);
        for (CheckCombo* c : {chb_Drm, chb_Ms, chb_CariBoyut, cb_FiltrePB})
            indeksleriIsaretle(c, ini.readString(m_bolum, c->objectName()));
    }
    cb_TarihClick();
}

// Writes what ayarlariOku reads back, with the same object names as keys and the same forms: "1"
// or "0" for a box, a position for a combo. Changing one side alone would lose saved choices.
void TFCariEkstreTaban::ayarlariYaz() const
{
    IniFile ini(raporIniYolu());
    // the dates only while the date box is ticked: an unticked closing keeps the last ones
    for (QLineEdit* e : {EdtCariNo, EdtKartTipi, EdtTarih1, EdtTarih2, edtBakiye1, EdtBakiye2})
        if (e && (cb_Tarih->isChecked() || (e != EdtTarih1 && e != EdtTarih2)))
            ini.writeString(m_bolum, e->objectName(), e->text());
    for (QCheckBox* c : {cb_Tarih, cb_CariNo, cb_Drm, cb_MS, cb_CariBoyut, cb_KartTipi, cb_Devir, chbMail, cb_Bakiye})
        if (c)
            ini.writeString(m_bolum, c->objectName(), bir(c->isChecked()));
    ini.writeString(m_bolum, QStringLiteral("Tarih"), bir(cb_Tarih->isChecked()));
    // an unknown display currency an opener brought stays out of the settings
    ini.writeString(m_bolum, cb_DokumPB->objectName(), QString::number(cb_DokumPB->currentIndex() < 4 ? cb_DokumPB->currentIndex() : 0));
    ini.writeString(m_bolum, cbMail->objectName(), QString::number(cbMail->currentIndex()));
    for (CheckCombo* c : {chb_Drm, chb_Ms, chb_CariBoyut, cb_FiltrePB})
        ini.writeString(m_bolum, c->objectName(), isaretliIndeksler(c));
}

// The order matters: saved choices come first, then presets, so a preset wins over what was saved,
// while controls it doesn't mention keep their saved state. After that onAyarUygula gets its turn,
// the enabled states are refreshed and the run starts without a click.
void TFCariEkstreTaban::FormShow()
{
    ayarlariOku();
    TFBaseRaporDialog::FormShow();
    // a registry opener hands its presets over as properties
    if (!m_onAyarVar && property("Ekstre").isValid())
        setOnAyar(CariEkstreOnAyar::ozelliklerden(*this));
    if (m_onAyarVar && !m_onAyar.ekstre.isEmpty()) {
        const CariEkstreOnAyar& o = m_onAyar;
        const auto dokum = [this](const QString& pb) {
            int i = cb_DokumPB->findText(pb.trimmed());
            if (i < 0) {
                // kept as it came, so the run refuses it with its message
                cb_DokumPB->addItem(pb.trimmed());
                i = cb_DokumPB->count() - 1;
            }
            cb_DokumPB->setCurrentIndex(i);
        };
        const auto pbListesi = [this](const QStringList& isaretli) {
            // Blocked so that ticking "Hepsi" doesn't run the handler and override the list passed
            // in.
            const QSignalBlocker b(cb_FiltrePB);
            for (const char* p : {"Hepsi", "TL", "USD", "EUR"})
                cb_FiltrePB->setChecked(QString::fromLatin1(p), isaretli.contains(QString::fromLatin1(p)));
        };
        if (o.ekstre == QLatin1String("OzelCari")) {
            cb_Tarih->setChecked(o.tarihli);
            cb_Devir->setChecked(o.tarihli);
            if (o.tarihli) {
                EdtTarih1->setText(o.tarih1);
                EdtTarih2->setText(o.tarih2);
            }
            cb_CariNo->setChecked(true);
            EdtCariNo->setText(o.cariNo);
            cb_Drm->setChecked(true);
            // State 1 is ticked in either case; "F" adds 2 and anything else adds 3.
            sadece(chb_Drm, {QStringLiteral("1"), o.drm == QLatin1String("F") ? QStringLiteral("2") : QStringLiteral("3")});
            // The preset is spelled without Turkish letters and has to be mapped to the entry's
            // own spelling. Other values leave the saved choice untouched.
            if (o.cariBoyut == QLatin1String("Cari") || o.cariBoyut == QLatin1String("Karsiliksiz")) {
                cb_CariBoyut->setChecked(true);
                sadece(chb_CariBoyut, {o.cariBoyut == QLatin1String("Cari") ? QStringLiteral("Cari") : QStringLiteral("Karşılıksız")});
            }
            // Compared as a whole, so the order inside the text matters; a value that matches none
            // of the cases leaves the saved ticks.
            if (o.filtrePB == QLatin1String("Hepsi;TL;USD;EUR"))
                pbListesi({QStringLiteral("Hepsi"), QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR")});
            else if (o.filtrePB == QLatin1String("TL") || o.filtrePB == QLatin1String("USD") || o.filtrePB == QLatin1String("EUR"))
                pbListesi({o.filtrePB});
            dokum(o.dokumPB);
        } else if (o.ekstre == QLatin1String("Cari")) {
            cb_Tarih->setChecked(false);
            cb_Devir->setChecked(false);
            cb_CariNo->setChecked(true);
            // kebir "120" gives the prefix M and any other value S, so kartNo "0045" becomes
            // "M0045" or "S0045"; kosul tells musteri from satici by the same first letter.
            EdtCariNo->setText((o.kebir == QLatin1String("120") ? QStringLiteral("M") : QStringLiteral("S")) + o.kartNo.trimmed());
            cb_Drm->setChecked(true);
            sadece(chb_Drm, {QStringLiteral("1"), QStringLiteral("2")});
            cb_CariBoyut->setChecked(true);
            sadece(chb_CariBoyut, {QStringLiteral("Cari")});
            pbListesi({QStringLiteral("Hepsi"), QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR")});
            dokum(o.defaultPB);
        }
        onAyarUygula(o);
        cb_TarihClick();
        BtnYazdirClick(0);
    }
    // Set after the preset run, which has used the preset's value by then. From here on
    // Dm->CariEkstreDevir replaces both the preset and the value read from the settings file.
    cb_Devir->setChecked(Dm->CariEkstreDevir == 1);
}

void TFCariEkstreTaban::FormClose()
{
    ayarlariYaz();
    TFBaseRaporDialog::FormClose();
}

// An Error from calistir is shown here and counts as a failure, so nothing is mailed from a failed
// run. mailAdimi is called outside the try, so its errors go on to the caller.
void TFCariEkstreTaban::BtnYazdirClick(int cikti)
{
    bool oldu = false;
    try {
        oldu = calistir(cikti);
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("Ekstre"), e);
        oldu = false;
    }
    if (oldu)
        mailAdimi(cikti);
}

bool TFCariEkstreTaban::filtreGecerli(const CariEkstreFiltre& f)
{
    const QString hata = CariEkstreFiltreService::hata(f);
    if (hata.isEmpty())
        return true;
    Dialogs::showMessage(hata);
    return false;
}

// Static, so one function serves all instances; while it is empty modal uses exec, and a function
// put here takes over showing the dialog.
std::function<void(QDialog&)> TFCariEkstreTaban::modalGoster;

void TFCariEkstreTaban::modal(QDialog& d)
{
    if (modalGoster)
        modalGoster(d);
    else
        d.exec();
}

void TFCariEkstreTaban::mailGonder(const QString& tip, const QString& uzanti, const QString& cari,
                                   const std::function<QString(const QString&)>& yaz)
{
    if (!chbMail->isChecked())
        return;
    RaporMaili m;
    m.ad = tip;
    m.uzanti = uzanti;
    m.oneri = cari.isEmpty() ? QString() : Dm->CariMail(cari, QStringLiteral("Mail"));
    raporMailiGonder(*Dm, m, yaz);
}

// The callback handed to is has the shape topla expects for devam. The result of is goes back
// unchanged, so a cancel shows up as false only if is reports it.
bool TFCariEkstreTaban::ilerlemeyle(const std::function<bool(const std::function<bool(int)>&)>& is)
{
    QProgressDialog ilerleme(QStringLiteral("Ekstre hazırlanıyor..."), QStringLiteral("İptal"), 0, 0, this);
    ilerleme.setObjectName(QStringLiteral("Ilerleme"));
    // Events are pumped during the run, so the window below must not take input, or a second run
    // could start inside the first.
    ilerleme.setWindowModality(Qt::WindowModal);
    ilerleme.setMinimumDuration(500);
    const bool tamam = is([&ilerleme](int satir) {
        ilerleme.setLabelText(QStringLiteral("Ekstre hazırlanıyor... %1 satır").arg(satir));
        // Without this the click on the cancel button would not be delivered and the label would
        // not repaint until the run is over.
        QApplication::processEvents();
        return !ilerleme.wasCanceled();
    });
    ilerleme.reset();
    return tamam;
}

// A template file on disk wins; the built-in text is the fallback, loaded with ad as its name.
void TFCariEkstreTaban::sablonYukle(report::Report& r, const QString& dosya, const QString& yerlesik, const QString& ad)
{
    if (QFileInfo::exists(dosya))
        r.load(dosya);
    else
        r.loadFromText(yerlesik, ad);
}

TFCariEkstreTaban::~TFCariEkstreTaban() = default;

void TFCariEkstreTaban::BtnDuzenleClick()
{
    // The path is asked for at each click. It also serves as the name of the built-in template, so
    // the report is given the file's path even when no file exists yet. r lives on this stack
    // frame, so the editor has to be done with it on return.
    const QString dosya = m_sablonDosyasi();
    report::Report r;
    sablonYukle(r, dosya, m_yerlesikSablon(), dosya);
    TFOnizleme::duzenleyici()(r, this);
}

} // namespace talvo
