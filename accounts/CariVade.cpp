/*
 * Collects the filters of the maturity report, builds its rows and previews them. FormShow
 * restores the user's last choices from an ini file and FormClose writes them back, keyed by
 * control name. Printing turns the controls into a CariVadeFiltre, lets CariVadeService fill
 * mt_AnaSorgu1 under a cancellable progress window and gives that table to the report. The entry
 * codes set up in the constructor are the ones filtre() asks for later, so the two must change
 * together.
 */
#include "accounts/CariVade.h"

#include "accounts/CariVadeService.h"
#include "shell/FiltreIzgarasi.h"
#include "shell/IslemIlerleme.h"
#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "shell/ListeleDev.h"
#include "shell/Onizleme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace talvo {

namespace {

// Serves as the ini section and also as the name of the report template, so changing it affects
// both the saved filters and the template lookup.
const QString kBolum = QStringLiteral("CariVade");

// ",1,3" for ticks at 1 and 3; empty when none.
QString isaretliler(const CheckCombo* c)
{
    // Positions are stored, not codes, so inserting or reordering entries changes what an already
    // saved text means. The leading comma does no harm, as isaretle() skips empty parts.
    QString s;
    for (int i = 0; i < c->entryCount(); ++i)
        if (c->isChecked(c->entryCode(i)))
            s += QLatin1Char(',') + QString::number(i);
    return s;
}

// Restores what isaretliler() wrote. Existing ticks are cleared first, and parts that are not
// numbers or lie outside the list are ignored, so a text saved with a longer list still loads.
void isaretle(CheckCombo* c, const QString& kayit)
{
    c->uncheckAll();
    for (const QString& p : kayit.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int i = p.trimmed().toInt(&ok);
        if (ok && i >= 0 && i < c->entryCount())
            c->setChecked(c->entryCode(i), true);
    }
}

} // namespace

std::function<void(TFOnizleme&)>& TFCariVade::onizleyici()
{
    static std::function<void(TFOnizleme&)> f = [](TFOnizleme& o) { o.exec(); };
    return f;
}

// One file per user name; without a data module the name part is built from an empty text.
QString TFCariVade::ayarDosyasi()
{
    return Paths::dataFolder() + QStringLiteral("Rapor") + Paths::safeFileName(Dm ? Dm->glbKullaniciAdi : QString())
           + QStringLiteral(".ini");
}

TFCariVade::TFCariVade(QWidget* parent) : TFBaseRaporDialog(parent)
{
    setObjectName(QStringLiteral("FCariVade"));
    setWindowTitle(QStringLiteral("Cari Vade"));
    Tag = 182700;
    FiltreIzgarasi iz(cxGroupBox2, 1);
    QGridLayout* g = iz.izgara;
    // A reference to the helper's own row counter: advancing it here also moves the row in which
    // the helper places its next controls.
    int& satir = iz.satir;
    chb_CariNo = iz.kutu("chb_CariNo", QStringLiteral("CARİNO"));
    Ed_CariNo = iz.arama("Ed_CariNo", [this](QLineEdit*) { Ed_CariNoPropertiesButtonClick(); });
    ++satir;
    chb_KartTip = iz.kutu("chb_KartTip", QStringLiteral("KART TİPİ"));
    Ed_KartTip = iz.arama("Ed_KartTip", [this](QLineEdit*) { Ed_KartTipPropertiesButtonClick(); });
    ++satir;
    chb_Drm = iz.kutu("chb_Drm", QStringLiteral("DRM"));
    ccb_Drm = iz.liste("ccb_Drm");
    // The codes go unchanged into drmDurumlari, from which the state condition is built.
    for (const char* d : {"Hepsi", "1", "2", "3"})
        ccb_Drm->addEntry(QString::fromLatin1(d), QString::fromLatin1(d));
    ++satir;
    chb_MS = iz.kutu("chb_MS", QStringLiteral("MÜŞTERİ/SATICI"));
    ccb_Ms = iz.liste("ccb_Ms");
    ccb_Ms->addEntry(QStringLiteral("M"), QStringLiteral("Müşteri"));
    ccb_Ms->addEntry(QStringLiteral("S"), QStringLiteral("Satıcı"));
    ++satir;
    chb_Karsiliksiz = iz.kutu("chb_Karsiliksiz", QStringLiteral("CARİ BOYUT"));
    ccb_Karsiliksiz = iz.liste("ccb_Karsiliksiz");
    // filtre() asks for the codes "0" and "1" by name, and kosullar() compares the same values
    // with ch.Karsiliksiz.
    ccb_Karsiliksiz->addEntry(QStringLiteral("0"), QStringLiteral("Cari"));
    ccb_Karsiliksiz->addEntry(QStringLiteral("1"), QStringLiteral("Karşılıksız"));
    ++satir;
    iz.kutulariBagla(this, [this] { chb_CariNoClick(); });
    g->addWidget(new QLabel(QStringLiteral("Filtre Para Birimi"), cxGroupBox2), satir, 0);
    ccb_FiltreParaBirimi = iz.liste("ccb_FiltreParaBirimi");
    ++satir;
    g->addWidget(new QLabel(QStringLiteral("Döküm Para Birimi"), cxGroupBox2), satir, 0);
    cb_DokumParaBirimi = new QComboBox(cxGroupBox2);
    cb_DokumParaBirimi->setObjectName(QStringLiteral("cb_DokumParaBirimi"));
    g->addWidget(cb_DokumParaBirimi, satir++, 1);
    g->addWidget(new QLabel(QStringLiteral("Sıralama"), cxGroupBox2), satir, 0);
    cb_Siralama = new QComboBox(cxGroupBox2);
    cb_Siralama->setObjectName(QStringLiteral("cb_Siralama"));
    // The texts come from the service because satirlar() finds the sort key by looking the chosen
    // text up in the same list.
    cb_Siralama->addItems(CariVadeService::siralamalar());
    g->addWidget(cb_Siralama, satir++, 1);
    // Fills the currency lists already here, so they are usable before ayarlariOku() runs and
    // fills them again.
    paraBirimleriniDoldur();
    CariVadeService::alanlar(mt_AnaSorgu1);

    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnDuzenle, &QPushButton::clicked, this, [this] { BtnDuzenleClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
}

void TFCariVade::paraBirimleriniDoldur()
{
    // The data module's currency codes are used when it exists and has some; otherwise the four
    // fixed ones stand in.
    const QStringList kodlar = Dm && !Dm->SLParaBirimleri.isEmpty()
                                   ? Dm->SLParaBirimleri
                                   : QStringList{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"),
                                                 QStringLiteral("GBP")};
    // Clearing the lists drops ticks and selection, so a caller that wants to keep choices has to
    // set them again afterwards.
    ccb_FiltreParaBirimi->clearEntries();
    ccb_FiltreParaBirimi->addEntry(QStringLiteral("Hepsi"), QStringLiteral("Hepsi"));
    for (const QString& k : kodlar)
        ccb_FiltreParaBirimi->addEntry(k, k);
    cb_DokumParaBirimi->clear();
    cb_DokumParaBirimi->addItems(kodlar);
    // TL is preselected wherever it stands in the list; without it the first code is taken.
    const int tl = cb_DokumParaBirimi->findText(QStringLiteral("TL"));
    cb_DokumParaBirimi->setCurrentIndex(tl >= 0 ? tl : 0);
}

// Serves the five filter boxes together: each input is enabled exactly while its box is ticked.
// Disabling leaves the content in place, so it is still there when the box is ticked again.
void TFCariVade::chb_CariNoClick()
{
    Ed_CariNo->setEnabled(chb_CariNo->isChecked());
    Ed_KartTip->setEnabled(chb_KartTip->isChecked());
    ccb_Drm->setEnabled(chb_Drm->isChecked());
    ccb_Ms->setEnabled(chb_MS->isChecked());
    ccb_Karsiliksiz->setEnabled(chb_Karsiliksiz->isChecked());
}

void TFCariVade::ayarlariOku()
{
    IniFile ini(ayarDosyasi());
    // A missing key keeps the text the control already has, while a missing check box key counts
    // as unticked.
    for (QLineEdit* e : {Ed_CariNo, Ed_KartTip})
        e->setText(ini.readString(kBolum, e->objectName(), e->text()));
    for (QCheckBox* c : {chb_CariNo, chb_KartTip, chb_Drm, chb_MS, chb_Karsiliksiz})
        c->setChecked(ini.readString(kBolum, c->objectName(), QStringLiteral("0")) == QLatin1String("1"));
    paraBirimleriniDoldur();
    // the lists are refilled first, so the saved currency choices come back on them
    for (QComboBox* c : {cb_DokumParaBirimi, cb_Siralama}) {
        // Text that is not a number reads as 0, and an index beyond the list falls back to 0. With
        // 4 currencies, a saved 6 selects the first one.
        const int i = ini.readString(kBolum, c->objectName(), QStringLiteral("0")).toInt();
        c->setCurrentIndex(i >= 0 && i < c->count() ? i : 0);
    }
    for (CheckCombo* c : {ccb_Drm, ccb_Ms, ccb_Karsiliksiz, ccb_FiltreParaBirimi})
        isaretle(c, ini.readString(kBolum, c->objectName()));
}

// Must mirror ayarlariOku() in keys and formats: texts as they are, combo boxes as an index, check
// lists as positions, boxes as "1" or "0".
void TFCariVade::ayarlariYaz()
{
    IniFile ini(ayarDosyasi());
    for (QLineEdit* e : {Ed_CariNo, Ed_KartTip})
        ini.writeString(kBolum, e->objectName(), e->text());
    for (QComboBox* c : {cb_DokumParaBirimi, cb_Siralama})
        ini.writeString(kBolum, c->objectName(), QString::number(c->currentIndex()));
    for (CheckCombo* c : {ccb_Drm, ccb_Ms, ccb_Karsiliksiz, ccb_FiltreParaBirimi})
        ini.writeString(kBolum, c->objectName(), isaretliler(c));
    for (QCheckBox* c : {chb_CariNo, chb_KartTip, chb_Drm, chb_MS, chb_Karsiliksiz})
        ini.writeString(kBolum, c->objectName(), c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void TFCariVade::FormShow()
{
    guarded([this] { ayarlariOku(); });
    TFBaseRaporDialog::FormShow();
    // Needed after loading: a box whose saved state equals its current one does not change, so its
    // input would not be brought into line by a signal.
    chb_CariNoClick();
}

void TFCariVade::FormClose()
{
    guarded([this] { ayarlariYaz(); });
    TFBaseRaporDialog::FormClose();
}

void TFCariVade::Ed_CariNoPropertiesButtonClick()
{
    ListeleDevAlana(Ed_CariNo, QStringLiteral("Select KartNo,Unvan From V_CARIHESAPLAR "), QStringLiteral("KartNo"),
                    QStringLiteral("100,140"));
}

void TFCariVade::Ed_KartTipPropertiesButtonClick()
{
    ListeleDevAlana(Ed_KartTip, QStringLiteral("Select Kebir,MSTIP,Unvan From OM_PR_MSTIP "), QStringLiteral("MsTip"),
                    QStringLiteral("100,140,160"));
}

// Takes over the contents of unticked filters too; kosullar() decides by the flags whether they
// count.
CariVadeFiltre TFCariVade::filtre() const
{
    CariVadeFiltre f;
    f.cariNo = chb_CariNo->isChecked();
    f.cariNoMetni = Ed_CariNo->text();
    f.kartTip = chb_KartTip->isChecked();
    f.kartTipMetni = Ed_KartTip->text();
    f.drm = chb_Drm->isChecked();
    // The states are passed with their tick, ticked or not, unlike the currencies below, where
    // just the ticked codes are handed over.
    for (int i = 0; i < ccb_Drm->entryCount(); ++i)
        f.drmDurumlari.append({ccb_Drm->entryCode(i), ccb_Drm->isChecked(ccb_Drm->entryCode(i))});
    f.karsiliksiz = chb_Karsiliksiz->isChecked();
    f.cariBoyut = ccb_Karsiliksiz->isChecked(QStringLiteral("0"));
    f.karsiliksizBoyut = ccb_Karsiliksiz->isChecked(QStringLiteral("1"));
    f.paraBirimleri = ccb_FiltreParaBirimi->checkedCodes();
    f.ms = chb_MS->isChecked();
    f.musteri = ccb_Ms->isChecked(QStringLiteral("M"));
    f.satici = ccb_Ms->isChecked(QStringLiteral("S"));
    f.dokumPb = cb_DokumParaBirimi->currentText();
    f.siralama = cb_Siralama->currentText();
    return f;
}

// A cancel arrives as Abort and ends here with an emptied table, so rows of an earlier run are not
// mistaken for the new result. Other errors pass on to the caller.
bool TFCariVade::satirlariKur()
{
    IslemIlerleme ilerleme(QStringLiteral("Cari vade satırları hazırlanıyor..."), this);
    try {
        CariVadeService(*Dm).satirlar(filtre(), mt_AnaSorgu1, [&](int k, int n) { return ilerleme(k, n); });
    } catch (const Abort&) {
        mt_AnaSorgu1.clear();
        return false;
    }
    return true;
}

void TFCariVade::BtnYazdirClick()
{
    // The template is looked up first, so that without one the possibly long row building does not
    // start at all.
    const QString dosya = TFOnizleme::sablonDosyasi(kBolum);
    if (dosya.isEmpty() || !satirlariKur())
        return;
    // The preview lives until the end of this method, and the report works on the member table,
    // which the next print refills.
    auto o = std::make_unique<TFOnizleme>(this);
    o->Tip = kBolum;
    o->frxReport1.load(dosya);
    o->frxReport1.setDataset(QStringLiteral("frxDBDataset1"), mt_AnaSorgu1);
    onizleyici()(*o);
}

void TFCariVade::BtnDuzenleClick()
{
    TFOnizleme::sablonuDuzenle(kBolum, this);
}

} // namespace talvo
