/*
 * Dialog of the account trial balance: it gathers the filter, has CariMizanService fill the memory
 * table, and outputs the rows as a report or a workbook. The constructor builds the filter rows,
 * filtre() turns them into a CariMizanFiltresi, and topla passes that on with the account-rights
 * condition in kartyetkim. raporuHazirla and kitap then work from the filled table, so topla has
 * to come first. When mailing is ticked, the hooks after the preview and after the workbook send
 * the result in the format chosen in cbMail.
 */
#include "reports/CariMizan.h"

#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "platform/report/ListeSablonu.h"
#include "platform/report/Report.h"
#include "reports/SenetDurumService.h"
#include "shell/FormAraclari.h"
#include "shell/Onizleme.h"
#include "shell/RaporMaili.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace talvo {

TFCariMizan::TFCariMizan(QWidget* parent) : TFFinansRaporDialog(QStringLiteral("CariMizan"), parent)
{
    setObjectName(QStringLiteral("FCariMizan"));
    setWindowTitle(QStringLiteral("CARI MIZAN"));
    Tag = 182500;
    CariMizanService::alanlar(mt);
    BtnExcel = excelDugmesi();
    BtnOzel = new QPushButton(QStringLiteral("ÖZEL"), cxGroupBox3);
    BtnOzel->setObjectName(QStringLiteral("BtnOzel"));
    // Inserting at the index of BtnExcel puts the new button directly ahead of it.
    if (auto* ust = qobject_cast<QHBoxLayout*>(cxGroupBox3->layout()))
        ust->insertWidget(ust->indexOf(BtnExcel), BtnOzel);
    connectGuarded(BtnOzel, &QPushButton::clicked, this, [this] { BtnOzelClick(); });
    FiltreAlanlari& a = alanlar();

    tarihSatiri(cb_Tarih, "cb_Tarih", QStringLiteral("TARİH"), EdtTarih1, "EdtTarih1", EdtTarih2, "EdtTarih2");

    // Builds one text filter with a search button. The control pointers are taken by reference
    // because the rows are created here and the members receive them.
    const auto secimli = [&](QCheckBox*& kutu, const char* kutuAdi, const QString& baslik, QLineEdit*& e, const char* ad,
                             const char* dugme, void (TFCariMizan::*tik)()) {
        e = metinSatiri(kutu, kutuAdi, baslik, ad);
        // The member pointer is captured by value, since the parameters of secimli are gone by the
        // time the button is clicked.
        connectGuarded(aramaDugmesi(e, dugme), &QAction::triggered, this, [this, tik] { (this->*tik)(); });
    };
    secimli(cb_CariNo, "cb_CariNo", QStringLiteral("CARİNO"), EdtCariNo, "EdtCariNo", "EdtCariNoButton",
            &TFCariMizan::EdtCariNoPropertiesButtonClick);

    durumSatiri(cb_Drm, "cb_Drm", QStringLiteral("DRM"), chb_Drm, "chb_Drm");

    cb_MS = a.kutu("cb_MS", QStringLiteral("MÜŞTERİ/SATICI"));
    // filtre() asks for these entries by their text, so a caption changed here has to change there
    // too; the same goes for chb_CariBoyut.
    chb_Ms = a.isaretListesi("chb_Ms", {QStringLiteral("Müşteri"), QStringLiteral("Satıcı")});
    filtreKutusu(cb_MS, {chb_Ms});

    cb_CariBoyut = a.kutu("cb_CariBoyut", QStringLiteral("CARİ BOYUT"));
    chb_CariBoyut = a.isaretListesi("chb_CariBoyut", {QStringLiteral("Cari"), QStringLiteral("Karşılıksız")});
    filtreKutusu(cb_CariBoyut, {chb_CariBoyut});

    secimli(cb_KartTipi, "cb_KartTipi", QStringLiteral("KART TİPİ"), EdtKartTipi, "EdtKartTipi", "EdtKartTipiButton",
            &TFCariMizan::EdtKartTipiPropertiesButtonClick);

    aralikSatiri(cb_Bakiye, "cb_Bakiye", QStringLiteral("BU BAKİYELER HARİÇ"), edtBakiye1, "edtBakiye1", EdtBakiye2,
                 "EdtBakiye2", false);

    secimli(cb_il, "cb_il", QStringLiteral("İL"), EdtiL, "EdtiL", "EdtiLButton", &TFCariMizan::EdtiLPropertiesButtonClick);
    secimli(cb_mt, "cb_mt", QStringLiteral("MÜŞTERİ TEMSİLCİSİ"), EdtMT, "EdtMT", "EdtMTButton",
            &TFCariMizan::EdtMTPropertiesButtonClick);
    secimli(cb_ulke, "cb_ulke", QStringLiteral("ÜLKE"), EdtUlke, "EdtUlke", "EdtUlkeButton",
            &TFCariMizan::EdtUlkePropertiesButtonClick);

    cb_FiltrePB = filtrePbSatiri("cb_FiltrePB", QStringLiteral("Filtre Para Birimi"));
    // The chosen text itself goes to the service as the output currency, "Hepsi" and "Default"
    // included, so these entries are values and not just captions.
    cb_DokumPB = dokumPbSatiri("cb_DokumPB", QStringLiteral("Döküm Para Birimi"),
                               QStringList{QStringLiteral("Hepsi")} + kDortParaBirimi + QStringList{QStringLiteral("Default")});
    // These texts also reach the service unchanged, as the sort key.
    chbSiralama = a.liste("chbSiralama", {QStringLiteral("KodNo"), QStringLiteral("Unvan"), QStringLiteral("DBorc"),
                                          QStringLiteral("DAlacak"), QStringLiteral("DBakiye"), QStringLiteral("IL"),
                                          QStringLiteral("ParaBirimi")});
    a.satir(new QLabel(QStringLiteral("Sıralama"), cxGroupBox2), {chbSiralama});
    // sablonAdi goes by position: the second entry selects the CariMizanYatay template.
    cbRaporBicim = a.liste("cbRaporBicim", {QStringLiteral("Dikey"), QStringLiteral("Yatay")});
    a.satir(new QLabel(QStringLiteral("Rapor Biçimi"), cxGroupBox2), {cbRaporBicim});
    chbMail = a.kutu("chbMail", QStringLiteral("Mail Göndermek İstiyorum"));
    // Read by position as well: index 1 means the workbook, anything else the PDF.
    cbMail = a.liste("cbMail", {QStringLiteral("Pdf"), QStringLiteral("Excel")});
    filtreKutusu(chbMail, {cbMail});
    // The stretch goes on the first row after the last one filled, which keeps the filter rows
    // together at the top. It has to stay behind the last added row.
    a.izgara()->setRowStretch(a.izgara()->rowCount(), 1);

    kartyetkim = Dm->GetCariKartFiltre(QStringLiteral("vc.kartno"));
}

TFCariMizan::~TFCariMizan()
{
    Screens::releaseInstance(QStringLiteral("TFCariMizan"), this);
}

void TFCariMizan::FormShow()
{
    TFFinansRaporDialog::FormShow();
    // Read again at each show, so the rows follow the rights in force when the dialog opens and
    // not those at construction.
    kartyetkim = Dm->GetCariKartFiltre(QStringLiteral("vc.kartno"));
}

CariMizanFiltresi TFCariMizan::filtre() const
{
    CariMizanFiltresi f;
    // The girilen... helpers return whether the filter applies and write the entered values into f
    // through their last arguments.
    f.tarihVar = girilenTarihler(cb_Tarih, EdtTarih1, EdtTarih2, f.ilk, f.son);
    f.cariVar = girilenMetin(cb_CariNo, EdtCariNo, f.cari);
    // The ticked entries are copied even while the box in front of them is off; drmVar tells
    // whether they count. boyutVar and msVar do the same for their lists.
    f.drmVar = cb_Drm->isChecked();
    f.drm = durumOgeleri(chb_Drm);
    f.boyutVar = cb_CariBoyut->isChecked();
    f.boyutCari = chb_CariBoyut->isChecked(QStringLiteral("Cari"));
    f.boyutKarsiliksiz = chb_CariBoyut->isChecked(QStringLiteral("Karşılıksız"));
    f.msVar = cb_MS->isChecked();
    f.musteri = chb_Ms->isChecked(QStringLiteral("Müşteri"));
    f.satici = chb_Ms->isChecked(QStringLiteral("Satıcı"));
    f.kartTipiVar = girilenMetin(cb_KartTipi, EdtKartTipi, f.kartTipi);
    f.bakiyeVar = girilenTutarlar(cb_Bakiye, edtBakiye1, EdtBakiye2, f.bakiye1, f.bakiye2);
    f.ilVar = girilenMetin(cb_il, EdtiL, f.il);
    f.mtVar = girilenMetin(cb_mt, EdtMT, f.mt);
    f.ulkeVar = girilenMetin(cb_ulke, EdtUlke, f.ulke);
    f.filtrePB = cb_FiltrePB->checkedCodes();
    f.dokumPB = cb_DokumPB->currentText();
    f.siralama = chbSiralama->currentText();
    return f;
}

// Takes the filter afresh from the controls on each run. A false from the service, as after a
// cancel through devam, is passed on to the caller.
bool TFCariMizan::topla(const std::function<bool(int)>& devam)
{
    const CariMizanFiltresi f = filtre();
    return CariMizanService(*Dm).topla(f, kartyetkim, mt, kurEksigi, devam);
}

QString TFCariMizan::sablonAdi() const
{
    return cbRaporBicim->currentIndex() == 1 ? QStringLiteral("CariMizanYatay") : QStringLiteral("CariMizan");
}

std::optional<RaporKitabi> TFCariMizan::kitap() const
{
    return CariMizanService::kitap(mt);
}

QString TFCariMizan::filtreMetni() const
{
    return QStringLiteral("FiltrePB : ") + cb_FiltrePB->displayText() + QStringLiteral(" - DokumPB : ") + cb_DokumPB->currentText();
}

void TFCariMizan::raporuHazirla(report::Report& r)
{
    TFFinansRaporDialog::raporuHazirla(r);
    r.setText(QStringLiteral("lbfiltre"), filtreMetni());
    // the summary per currency: sums of different currencies are never added
    const auto t = CariMizanService::toplamlar(mt);
    // Each name serves twice: as the key in the service's sums and, behind "Genel", as the
    // variable the summary band prints. DBorc fills [GenelDBorc].
    for (const char* ad : {"DBorc", "DAlacak", "DBakiye", "sonfaturatutar", "sonodemetutar"}) {
        QMap<QString, double> s;
        // Collects one figure per currency, so 100 TL and 50 USD stay two entries and
        // paraBirimiToplami receives them apart.
        for (auto i = t.cbegin(); i != t.cend(); ++i)
            s.insert(i.key(), i->value(QLatin1String(ad)));
        r.setVariable(QStringLiteral("Genel") + QLatin1String(ad), paraBirimiToplami(s));
    }
}

// Mails the report the preview window holds, so the rows are not collected a second time.
void TFCariMizan::onizlemedenSonra(TFOnizleme& o)
{
    if (!chbMail->isChecked())
        return;
    RaporMaili m;
    m.ad = QStringLiteral("CariMizan");
    m.uzanti = cbMail->currentIndex() == 1 ? QStringLiteral("xlsx") : QStringLiteral("pdf");
    raporMailiGonder(*Dm, m, o.frxReport1);
}

void TFCariMizan::kitaptanSonra(const QString& yol)
{
    if (!chbMail->isChecked())
        return;
    RaporMaili m;
    m.ad = QStringLiteral("CariMizan");
    if (cbMail->currentIndex() == 1) {
        // the workbook just written
        m.uzanti = QStringLiteral("xlsx");
        // Supplies the attachment by copying the finished workbook to the path the mailer asks
        // for. QFile::copy does not overwrite, so a file left there from before is removed first.
        // A failed copy throws instead of returning a path with no file behind it.
        raporMailiGonder(*Dm, m, [&yol](const QString& hedef) {
            QFile::remove(hedef);
            if (!QFile::copy(yol, hedef))
                throw Error(QStringLiteral("Mail eki yazılamadı: %1").arg(hedef));
            return hedef;
        });
        return;
    }
    // "Pdf" after the sheet: the same rows through the report, no preview
    report::Report r;
    // The order matters: the template is loaded, then its texts and variables are set, and
    // prepare() builds the pages from both before the mail goes out.
    sablonuYukle(r);
    raporuHazirla(r);
    r.prepare();
    raporMailiGonder(*Dm, m, r);
}

void TFCariMizan::BtnOzelClick()
{
    Screens::showModal(QStringLiteral("TFCariMizanOzel"), this, QStringLiteral("Cari Mizan Özel"));
}

void TFCariMizan::EdtCariNoPropertiesButtonClick()
{
    // A blank CariYetkim falls back to a condition built for the bare column name, since this
    // select has no vc alias. The statement ends in "and", so what is appended has to be a
    // complete condition.
    const QString yetki = Dm->CariYetkim.trimmed().isEmpty() ? Dm->GetCariKartFiltre(QStringLiteral("kartno")) : Dm->CariYetkim;
    cokluSecim(EdtCariNo, QStringLiteral("select kartno, Unvan from v_carihesaplar where Aktif = 1 and ") + yetki,
               QStringLiteral("kartno"), QStringLiteral("100,200"));
}

void TFCariMizan::EdtKartTipiPropertiesButtonClick()
{
    cokluSecim(EdtKartTipi, QStringLiteral("select mstip, Unvan from om_pr_mstip"), QStringLiteral("mstip"), QStringLiteral("100,200"));
}

void TFCariMizan::EdtiLPropertiesButtonClick()
{
    // Many cards can share a city, so distinct offers each one once. The alias is the field name
    // handed to cokluSecim in the next argument.
    cokluSecim(EdtiL, QStringLiteral("select distinct il as iL from om_kr_mskart"), QStringLiteral("iL"), QStringLiteral("100"));
}

void TFCariMizan::EdtMTPropertiesButtonClick()
{
    // The column is renamed to mt, and that alias is the field cokluSecim is told to use.
    cokluSecim(EdtMT, QStringLiteral("select distinct musteritemsilcisi as mt from om_kr_mskart"), QStringLiteral("mt"),
               QStringLiteral("100"));
}

void TFCariMizan::EdtUlkePropertiesButtonClick()
{
    cokluSecim(EdtUlke, QStringLiteral("select distinct ulke as ulke from om_kr_mskart"), QStringLiteral("Ulke"), QStringLiteral("100"));
}

QString TFCariMizan::yerlesikSablon() const
{
    // The widths add up to 233, the left edge of the two last-payment columns placed by hand
    // below. A changed width also moves the fixed positions of those columns and of the totals.
    static const report::ListeKolonu kolonlar[] = {
        {"CariNo", "CariNo", 22, false},
        {"Unvan", "CariUnvan", 50, false},
        {"DBorc", "DBorc", 22, true},
        {"DAlacak", "DAlacak", 22, true},
        {"DBakiye", "DBakiye", 22, true},
        {"PB", "ParaBirimi", 10, false},
        {"iL", "iL", 18, false},
        {"TelNo", "TelNo", 25, false},
        {"SonFatura Tarih", "SonFaturaTarih", 20, false},
        {"Tutar", "sonfaturatutar", 22, true},
    };
    const report::ListeSablonu liste = report::listeSablonu(kolonlar);
    // the last payment red once it is more than 30 days old
    QString basliklar = liste.basliklar, satir = liste.satir;
    // The date starts at 233 and the amount at 253, ending at 275, within the 277 that landscape
    // A4 leaves between margins of 10.
    basliklar += QStringLiteral("<text left=\"233\" top=\"0\" width=\"20\" height=\"5\" bold=\"true\">SonÖdeme Tarih</text>"
                                "<text left=\"253\" top=\"0\" width=\"22\" height=\"5\" bold=\"true\" align=\"right\">Tutar</text>");
    // Both texts are written twice at the same spot with opposite conditions, so one version
    // prints: 30 days shows black, 31 shows red. The second pair is named with "Kirmizi" to keep
    // the names distinct, and the comparison signs are escaped because they stand inside XML
    // attributes.
    for (const auto& [ad, renk, kosul] : {std::tuple{"", "#000000", "&lt;= 30"}, {"Kirmizi", "#FF0000", "&gt; 30"}})
        satir += QStringLiteral("<text name=\"SonOdemeTarih%1\" left=\"233\" top=\"0\" width=\"20\" height=\"4.5\" "
                                "format=\"dd.mm.yyyy\" color=\"%2\" visible=\"frxDBDataset1.tarihgunfark %3\">"
                                "[frxDBDataset1.SonOdemeTarih]</text>"
                                "<text name=\"sonodemetutar%1\" left=\"253\" top=\"0\" width=\"22\" height=\"4.5\" "
                                "align=\"right\" format=\"###,##0.00\" color=\"%2\" visible=\"frxDBDataset1.tarihgunfark %3\">"
                                "[frxDBDataset1.sonodemetutar]</text>")
                     .arg(QLatin1String(ad), QLatin1String(renk), QLatin1String(kosul));
    QString ozet;
    // 72 is the width of the first two columns, 22 + 50. Steps of 22 then put the three totals at
    // 72, 94 and 116, under their own columns.
    double x = 72;
    for (const char* ad : {"DBorc", "DAlacak", "DBakiye"}) {
        ozet += QStringLiteral("<text name=\"Genel%1\" left=\"%2\" top=\"0\" width=\"22\" height=\"5\" align=\"right\" "
                               "bold=\"true\" stretch=\"true\">[Genel%1]</text>")
                    .arg(QLatin1String(ad))
                    .arg(x);
        x += 22;
    }
    // 211 is where the last-invoice amount starts, 233 less its width of 22. stretch lets a total
    // grow in height when its currencies need more than one line.
    ozet += QStringLiteral("<text name=\"Genelsonfaturatutar\" left=\"211\" top=\"0\" width=\"22\" height=\"5\" align=\"right\" "
                           "bold=\"true\" stretch=\"true\">[Genelsonfaturatutar]</text>"
                           "<text name=\"Genelsonodemetutar\" left=\"253\" top=\"0\" width=\"22\" height=\"5\" align=\"right\" "
                           "bold=\"true\" stretch=\"true\">[Genelsonodemetutar]</text>");
    // The three parts go in together: %1 the headings, %2 the row and %3 the totals. The bracketed
    // names stay in the text for the report to fill.
    return QStringLiteral(
               "<report><page size=\"A4\" orientation=\"landscape\" margins=\"10\" font=\"Arial\" font-size=\"7\">"
               "<band type=\"reportTitle\" height=\"18\"><text name=\"Baslik\" left=\"0\" top=\"0\" width=\"277\" height=\"8\" "
               "align=\"center\" bold=\"true\" size=\"12\">CARİ MİZAN</text>"
               "<text name=\"Tarih\" left=\"237\" top=\"0\" width=\"40\" height=\"5\" align=\"right\">[Date]</text>"
               "<text name=\"lbFiltre\" left=\"0\" top=\"8\" width=\"200\" height=\"5\"></text>"
               "<text name=\"KurEksik\" left=\"0\" top=\"13\" width=\"200\" height=\"5\">[KurEksik]</text></band>"
               "<band type=\"pageHeader\" height=\"6\">%1</band>"
               "<band type=\"masterData\" dataset=\"frxDBDataset1\" height=\"4.5\">%2</band>"
               "<band type=\"reportSummary\" height=\"6\" stretch=\"true\"><text name=\"GenelToplam\" left=\"0\" top=\"0\" "
               "width=\"60\" height=\"5\" bold=\"true\">GENEL TOPLAM</text>%3</band>"
               "<band type=\"pageFooter\" height=\"6\"><text name=\"Sayfa\" left=\"257\" top=\"0\" width=\"20\" height=\"5\" "
               "align=\"right\">[Page]</text></band></page></report>")
        .arg(basliklar, satir, ozet);
}

} // namespace talvo
