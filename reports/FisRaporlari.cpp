/*
 * Collects the filters for the voucher statement and the trial balance, has FisRaporService fill
 * the table mt, and supplies the built-in print templates. The shared base builds the date,
 * account, state and currency rows; both subclasses add their own boxes and extend filtre() by
 * calling the base version first. topla() turns the panel into one FisRaporFiltresi and hands it
 * on with the cancel callback. The trial balance also derives a totals table from mt, printed as
 * frxDBDataset2. onAyarla() presets the same controls a user would set, so a preset run takes the
 * same path as a typed one.
 */
#include "reports/FisRaporlari.h"

#include "core/SqlText.h"
#include "platform/CheckCombo.h"
#include "platform/Guard.h"
#include "platform/report/ListeSablonu.h"
#include "platform/report/Report.h"
#include "reports/RaporCercevesi.h"
#include "shell/FormAraclari.h"
#include "shell/Screens.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace talvo {

namespace {

// "Hepsi" must stay first: onAyarla() picks it by index 0.
const QStringList kPbListesi = QStringList{QStringLiteral("Hepsi")} + kDortParaBirimi;

// Copies every entry with its state, unticked ones too, so the service also sees what was left out
// and whether "Hepsi" itself is ticked.
QList<TDm::CheckItem> isaretler(const CheckCombo* c)
{
    QList<TDm::CheckItem> l;
    for (int i = 0; i < c->entryCount(); ++i)
        l << TDm::CheckItem{c->entryCode(i), c->isChecked(c->entryCode(i))};
    return l;
}

// The page around a list: the title with the print date, the heads on every page.
QString sayfa(const QString& baslik, const QString& basliklar, const QString& govde)
{
    // FiltreMemo ends at 125 and Zaman starts at 130, so a long filter text wraps within its own
    // box and does not run into the date. The memo is empty here; TFFisMizan::raporuHazirla fills
    // it by name.
    return dikeyListeSablonu(
        7, 16, baslik,
        QStringLiteral("<text name=\"Zaman\" left=\"130\" top=\"8\" width=\"60\" height=\"5\" align=\"right\">[Date]</text>"
                       "<text name=\"FiltreMemo\" left=\"0\" top=\"8\" width=\"125\" height=\"8\" wrap=\"true\"></text>"),
        basliklar, govde);
}

} // namespace

// ---- the shared dialog -----------------------------------------------------------------

TFFisRaporDialog::TFFisRaporDialog(const char* bolum, const char* formAdi, const char* baslik, int formNo,
                                   const QStringList& basliklar, QWidget* parent)
    : TFFinansRaporDialog(QLatin1String(bolum), parent), m_bolum(QLatin1String(bolum)), m_sinif(QLatin1String(formAdi))
{
    // mid(1) drops the leading T: "TFFisEkstre" gives the screen name "FFisEkstre". The full name
    // stays in m_sinif for the destructor.
    ekranKimligi(*this, m_sinif.mid(1), baslik, formNo);
    hafiza().eksikteKoru = false;   // a first opening shows "Hepsi" and nothing ticked

    BtnExcel = excelDugmesi();

    // basliklar holds the captions by position: 0 date, 1 account, 2 state. value() yields an
    // empty caption when the list is shorter, where operator[] would be out of range.
    tarihSatiri(cb_Tarih, "cb_Tarih", basliklar.value(0), EdtTarih1, "EdtTarih1", EdtTarih2, "EdtTarih2");

    EdtHesapNo = metinSatiri(cb_HesapNo, "cb_HesapNo", basliklar.value(1), "EdtHesapNo");
    connectGuarded(aramaDugmesi(EdtHesapNo, "EdtHesapNoButton"), &QAction::triggered, this,
                   [this] { EdtHesapNoPropertiesButtonClick(); });

    durumSatiri(cb_DRM, "cb_DRM", basliklar.value(2), chb_Drm, "chb_Drm");

    cb_FiltrePB = filtrePbSatiri("cb_FiltrePB", QStringLiteral("Filtre PB"));
    cb_DokumPB = dokumPbSatiri("cb_DokumPB", QStringLiteral("Döküm PB"), kPbListesi, 1);
}

TFFisRaporDialog::~TFFisRaporDialog()
{
    // Must pass the same class name the constructor stored, since the instance is released under
    // that name.
    Screens::releaseInstance(m_sinif, this);
}

// Reads the controls afresh on each call and keeps nothing. A ticked date that fails its check
// raises GirdiHatasi, which is not caught here, so callers get either a whole filter or none.
FisRaporFiltresi TFFisRaporDialog::filtre() const
{
    FisRaporFiltresi f;
    f.tarihli = cb_Tarih->isChecked();
    // Unticked dates are not even read: ilk and son stay invalid QDates, and tarihli is what tells
    // the service to ignore them.
    if (f.tarihli) {
        f.ilk = tarihOku(EdtTarih1, cb_Tarih->text() + QStringLiteral(" (ilk)"));
        f.son = tarihOku(EdtTarih2, cb_Tarih->text() + QStringLiteral(" (son)"));
    }
    // One call gives two results: the return value says whether the account filter counts, and the
    // text itself goes into f.hesap.
    f.hesapVar = girilenMetin(cb_HesapNo, EdtHesapNo, f.hesap);
    f.drmVar = cb_DRM->isChecked();
    f.drm = isaretler(chb_Drm);
    f.filtrePB = cb_FiltrePB->checkedCodes();
    f.dokumPB = cb_DokumPB->currentText();
    return f;
}

// The rights text is placed straight after "and", so GetMahsupKartFiltre has to return a complete
// condition on hesapno. Dropping it would list accounts outside the user's ledger rights.
void TFFisRaporDialog::EdtHesapNoPropertiesButtonClick()
{
    // posting accounts the user may see, active ones only
    cokluSecim(EdtHesapNo,
               QStringLiteral("select hesapno, unvan as Unvan from om_kr_hesapplani where flgalt = 1 and aktif = 1 and %1 "
                              "order by hesapno")
                   .arg(Dm->GetMahsupKartFiltre(QStringLiteral("hesapno"))),
               QStringLiteral("hesapno"), QStringLiteral("100,200"));
}

// Sets the whole shared panel, so choices left from earlier use do not narrow the caller's report:
// dates and account from the preset, states "1" and "2", all line currencies, output currency
// "Hepsi".
void TFFisRaporDialog::onAyarla(const FisRaporuAyari& a)
{
    cb_Tarih->setChecked(true);
    EdtTarih2->setText(a.tarih2);
    EdtTarih1->setText(a.tarih1);
    cb_HesapNo->setChecked(true);
    EdtHesapNo->setText(a.hesapNo);
    cb_DRM->setChecked(false);
    // All four entries are set, not just the two wanted, so an old tick on "Hepsi" or "3" cannot
    // survive.
    for (const auto& [kod, acik] : {std::pair{"Hepsi", false}, {"1", true}, {"2", true}, {"3", false}})
        chb_Drm->setChecked(QLatin1String(kod), acik);
    cb_DRM->setChecked(true);
    cb_DokumPB->setCurrentIndex(0);
    cb_FiltrePB->setChecked(QStringLiteral("Hepsi"), true);
}

// ---- TFFisEkstre -------------------------------------------------------------------------

TFFisEkstre::TFFisEkstre(QWidget* parent)
    : TFFisRaporDialog("FisEkstre", "TFFisEkstre", "FIS EKSTRE", 174420,
                       {QStringLiteral("TARİH"), QStringLiteral("HESAP NO"), QStringLiteral("DRM")}, parent)
{
    FisRaporService::ekstreAlanlari(mt);
    FiltreAlanlari& a = alanlar();
    cb_Devir = a.kutu("cb_Devir", QStringLiteral("Devir Tutarları Toplamı Etkilesin"));
    a.satir(cb_Devir, {});
    // The row after the last one takes the spare height, which keeps the filter rows together at
    // the top. It has to come after the last added row.
    a.izgara()->setRowStretch(a.izgara()->rowCount(), 1);
}

// Starts from the shared filters and adds the opening choice. Since filtre() is virtual, code
// holding only a base pointer gets this field as well.
FisRaporFiltresi TFFisEkstre::filtre() const
{
    FisRaporFiltresi f = TFFisRaporDialog::filtre();
    f.devir = cb_Devir->isChecked();
    return f;
}

// The panel is read once, before the query, so later changes to the controls do not affect a
// running report. A false result from the service, as on cancel, is passed on unchanged.
bool TFFisEkstre::topla(const std::function<bool(int)>& devam)
{
    const FisRaporFiltresi f = filtre();
    return servis().ekstre(f, mt, devam);
}

// Prints one group per Grup value: a heading with the account number and title, the lines, then
// the account's sums. The column list drives both the heads and the row, so a column is added or
// resized in one place.
QString TFFisEkstre::yerlesikSablon() const
{
    static const report::ListeKolonu kolonlar[] = {
        {"Tarih", "Tarih", 15, false},           {"H.No", "HareketNo", 14, false},     {"DRM", "Drm", 7, false},
        {"AÇIKLAMA", "Aciklama", 38, false},     {"BorcTutar", "BorcTutar", 16, true}, {"AlacakTutar", "AlacakTutar", 16, true},
        {"Bakiye", "Bakiye", 16, true},          {"DPB", "DParaBirimi", 8, false},     {"DBorcTutar", "DBorcTutar", 16, true},
        {"DAlacakTutar", "DAlacakTutar", 16, true}, {"DBakiye", "DBakiye", 18, true},
    };
    const report::ListeSablonu liste = report::listeSablonu(kolonlar);
    // Only the four debit and credit amounts are summed. Bakiye and DBakiye are running balances,
    // and adding them up would give a meaningless figure.
    const QString tutarlar = liste.toplamlar(QStringLiteral("Hesap"), {QStringLiteral("BorcTutar"), QStringLiteral("AlacakTutar"),
                                                                        QStringLiteral("DBorcTutar"), QStringLiteral("DAlacakTutar")});
    // Both pieces go in through one arg() call, which replaces %1 and %2 in a single pass. With
    // two chained calls, a percent number inside the first piece could be taken for a placeholder.
    return sayfa(QStringLiteral("FİŞ EKSTRE"), liste.basliklar,
                 QStringLiteral("<band type=\"groupHeader\" condition=\"frxDBDataset1.Grup\" height=\"6\">"
                                "<text name=\"GrupBaslik\" left=\"0\" top=\"0\" width=\"190\" height=\"5\" bold=\"true\">"
                                "[frxDBDataset1.HesapNo]  [frxDBDataset1.HesapUnvan]</text></band>"
                                "<band type=\"masterData\" dataset=\"frxDBDataset1\" height=\"4.5\">%1</band>"
                                "<band type=\"groupFooter\" height=\"6\"><text name=\"HesapToplam\" left=\"0\" top=\"0\" "
                                "width=\"60\" height=\"5\" bold=\"true\">HESAP TOPLAM</text>%2</band>")
                     .arg(liste.satir, tutarlar));
}

// ---- TFFisMizan --------------------------------------------------------------------------

TFFisMizan::TFFisMizan(QWidget* parent)
    : TFFisRaporDialog("FisMizan", "TFFisMizan", "FIS MIZAN", 174430,
                       {QStringLiteral("Tarih"), QStringLiteral("Hesap No"), QStringLiteral("Drm")}, parent)
{
    // The table needs its fields before anything is collected or printed. The saved settings are
    // read at the very end of this constructor, when all the controls they can apply to exist.
    FisRaporService::mizanAlanlari(mt);
    FiltreAlanlari& a = alanlar();
    chbDuzey = a.kutu("chbDuzey", QStringLiteral("Düzey"));
    cbDuzey = a.isaretListesi("cbDuzey", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                          QStringLiteral("5")});
    QFont kalin = cbDuzey->font();
    kalin.setBold(true);
    cbDuzey->setFont(kalin);
    filtreKutusu(chbDuzey, {cbDuzey});
    chbDevir = a.kutu("chbDevir", QStringLiteral("Devir Tutarı Bakiyeyi Etkilesin"));
    a.satir(chbDevir, {});
    chbSifir = a.kutu("chbSifir", QStringLiteral("Sıfır Bakiyeler Dökülmesin"));
    a.satir(chbSifir, {});
    cbSiralama = a.liste("cbSiralama", {QStringLiteral("HesapNo"), QStringLiteral("HesapUnvan"), QStringLiteral("DParaBirimi")});
    a.satir(new QLabel(QStringLiteral("Sıralama"), cxGroupBox2), {cbSiralama});
    a.izgara()->setRowStretch(a.izgara()->rowCount(), 1);
    // callers that run it unshown get the user's saved choices too
    ayarlariOku();
}

FisRaporFiltresi TFFisMizan::filtre() const
{
    FisRaporFiltresi f = TFFisRaporDialog::filtre();
    f.duzeyVar = chbDuzey->isChecked();
    // Levels are gathered even when chbDuzey is off; duzeyVar decides whether they count. With "1"
    // and "3" ticked the list is 1, 3, in entry order.
    for (int i = 0; i < cbDuzey->entryCount(); ++i)
        if (cbDuzey->isChecked(cbDuzey->entryCode(i)))
            f.duzeyler << cbDuzey->entryCode(i).toInt();
    f.devirBakiyede = chbDevir->isChecked();
    f.sifirDokulmesin = chbSifir->isChecked();
    f.siralama = cbSiralama->currentText();
    return f;
}

void TFFisMizan::onAyarla(const FisRaporuAyari& a)
{
    TFFisRaporDialog::onAyarla(a);
    // Without ozetMizani the level, opening and zero-balance boxes keep what they had, which may
    // be the user's saved choices.
    if (!a.ozetMizani)
        return;
    chbDuzey->setChecked(true);
    // Leaves level 3 as the only one ticked, clearing the others on the way.
    for (int i = 0; i < cbDuzey->entryCount(); ++i)
        cbDuzey->setChecked(cbDuzey->entryCode(i), cbDuzey->entryCode(i) == QLatin1String("3"));
    chbDevir->setChecked(true);
    chbSifir->setChecked(true);
}

// The totals are worked out from the finished rows, so they follow a complete run only. On cancel
// this returns before touching toplamlar.
bool TFFisMizan::topla(const std::function<bool(int)>& devam)
{
    const FisRaporFiltresi f = filtre();
    if (!servis().mizan(f, mt, devam))
        return false;
    FisRaporService::mizanToplamlari(mt, toplamlar);
    return true;
}

// Adds the second dataset that the totals band reads, then writes the active filters, one per
// line: the date range first, then the account text such as "100,200". Unticked filters leave no
// line.
void TFFisMizan::raporuHazirla(report::Report& r)
{
    TFFisRaporDialog::raporuHazirla(r);
    r.setDataset(QStringLiteral("frxDBDataset2"), toplamlar);
    QStringList memo;
    if (cb_Tarih->isChecked())
        memo << EdtTarih1->text() + QStringLiteral(" - ") + EdtTarih2->text();
    if (cb_HesapNo->isChecked())
        memo << EdtHesapNo->text();
    // A template in use need not contain this object, so its presence is checked before the text
    // is set.
    if (r.hasObject(QStringLiteral("FiltreMemo")))
        r.setText(QStringLiteral("FiltreMemo"), memo.join(u'\n'));
}

QString TFFisMizan::yerlesikSablon() const
{
    static const report::ListeKolonu kolonlar[] = {
        {"HesapNo", "HesapNo", 30, false},          {"HesapUnvan", "HesapUnvan", 44, false},
        {"Devir", "DDevir", 20, true},              {"DPB", "DParaBirimi", 8, false},
        {"DBorcTutar", "DBorcTutar", 22, true},     {"DAlacakTutar", "DAlacakTutar", 22, true},
        {"DBorçBakiye", "DBorcBakiye", 22, true},   {"DAlacakBakiye", "DAlacakBakiye", 22, true},
    };
    // Both row layouts come from the same columns, so the totals print under the amounts they
    // belong to. The TOPLAMLAR heading is 74 wide, the width of the two account columns (30 + 44).
    const report::ListeSablonu liste = report::listeSablonu(kolonlar);
    // the totals table has the same columns ("TOPLAMLAR" in HesapNo)
    const report::ListeSablonu toplam = report::listeSablonu(kolonlar, QStringLiteral("frxDBDataset2"));
    // the totals per currency over the top-most accounts: a group never adds to its members
    return sayfa(QStringLiteral("FİŞ MİZAN"), liste.basliklar,
                 QStringLiteral("<band type=\"masterData\" dataset=\"frxDBDataset1\" height=\"4.5\">%1</band>"
                                "<band type=\"header\" height=\"6\"><text name=\"ToplamBaslik\" left=\"0\" top=\"1\" "
                                "width=\"74\" height=\"5\" bold=\"true\">TOPLAMLAR</text></band>"
                                "<band type=\"masterData\" name=\"ToplamBandi\" dataset=\"frxDBDataset2\" height=\"5\">%2</band>")
                     .arg(liste.satir, toplam.satir));
}

} // namespace talvo
