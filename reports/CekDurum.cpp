/*
 * Puts the cheque status report on screen. The constructor adds a grouping combo and four lookup
 * buttons to the filter form of the base class; filtre() turns the controls into one filter
 * record, and topla() hands that to CekDurumService, which fills the shared table mt, the
 * missing-rate count and genel. The preview (raporuHazirla with the template from yerlesikSablon)
 * and the workbook both read those results, so a successful topla() has to come first. The combo's
 * index is the grouping number throughout: it picks the sort order, the group key and the printed
 * bands.
 */
#include "reports/CekDurum.h"

#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/CheckCombo.h"
#include "platform/Database.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "platform/report/ListeSablonu.h"
#include "platform/report/Report.h"
#include "reports/CekSenetPortfoyService.h"
#include "reports/CekSenetTarihceService.h"
#include "shell/FormAraclari.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace talvo {

TFCekDurum::TFCekDurum(QWidget* parent)
    : TFDurumRaporu(QStringLiteral("CekDurum"), true,
                    {QStringLiteral("HEPSI"), QStringLiteral("PORTFOY"), QStringLiteral("BANKA"), QStringLiteral("CARI"),
                     QStringLiteral("KASA"), QStringLiteral("IADE"), QStringLiteral("TAHSIL"), QStringLiteral("ODEME")},
                    parent)
{
    setObjectName(QStringLiteral("FCekDurum"));
    setWindowTitle(QStringLiteral("CEK DURUM"));
    Tag = 174230;
    // The table gets its fields here, before any run; topla() asks for them again, and that second
    // call returns at once.
    CekDurumService::alanlar(mt);
    BtnExcel = excelDugmesi();
    // Pairs each editor with the member function that opens its picker, so one loop can wire all
    // four.
    const std::pair<QLineEdit*, void (TFCekDurum::*)()> secimler[] = {
        {EdtAlindigiCari, &TFCekDurum::EdtAlindigiCariPropertiesButtonClick},
        {EdtSonDurum, &TFCekDurum::EdtSonDurumPropertiesButtonClick},
        {EdtBanka, &TFCekDurum::EdtBankaPropertiesButtonClick},
        {EdtSube, &TFCekDurum::EdtSubePropertiesButtonClick}};
    // The button's object name is the editor's plus "Button"; the temporary Latin-1 bytes live
    // until the whole statement ends, long enough for the call. The lambda copies the member
    // pointer (f = f) because it outlives the loop and its local array.
    for (const auto& [e, f] : secimler)
        connectGuarded(aramaDugmesi(e, (e->objectName() + QStringLiteral("Button")).toLatin1().constData()), &QAction::triggered,
                       this, [this, f = f] { (this->*f)(); });
    FiltreAlanlari& a = alanlar();
    // The items come in the order of the service's grouping table, so currentIndex() can be passed
    // on without any mapping. Reordering one without the other would print the wrong grouping.
    cbGruplama = a.liste("cbGruplama", cekDurumGruplamalari(), 0);
    a.satir(new QLabel(QStringLiteral("Gruplama"), cxGroupBox2), {cbGruplama});
    // Gives the spare height to the row after the last one, which keeps the filters together at
    // the top. It has to follow the last satir() call, or a later row would take the stretch.
    a.izgara()->setRowStretch(a.izgara()->rowCount(), 1);
}

TFCekDurum::~TFCekDurum()
{
    Screens::releaseInstance(QStringLiteral("TFCekDurum"), this);
}

// The list comes from the service, not from a literal, because it depends on the user's account
// rights.
void TFCekDurum::EdtAlindigiCariPropertiesButtonClick()
{
    cokluSecim(EdtAlindigiCari, CekDurumService(*Dm).geldigiListesi(), QStringLiteral("kartno"), QStringLiteral("100,200"));
}

void TFCekDurum::EdtSonDurumPropertiesButtonClick()
{
    cokluSecim(EdtSonDurum, QStringLiteral("select kartno, unvan from v_tumhesaplar"), QStringLiteral("kartno"),
               QStringLiteral("100,200"));
}

void TFCekDurum::EdtBankaPropertiesButtonClick()
{
    tekSecim(EdtBanka, QStringLiteral("select BankaNo, Unvan from om_kr_bankalar"), QStringLiteral("BankaNo"),
             QStringLiteral("100,200"));
}

void TFCekDurum::EdtSubePropertiesButtonClick()
{
    // Branch numbers are looked up within one bank, so with no bank entered the picker does not
    // open at all. The bank is typed text that ends up inside the SQL string, hence the quoting
    // below.
    const QString banka = EdtBanka->text().trimmed();
    if (banka.isEmpty())
        return;
    tekSecim(EdtSube, QStringLiteral("select SubeNo, Unvan from om_kr_subeler where bankano = %1").arg(sqlQuote(banka)),
             QStringLiteral("SubeNo"), QStringLiteral("100,120"));
}

CekDurumFiltresi TFCekDurum::filtre() const
{
    CekDurumFiltresi f;
    // The base reads the filters this report has in common with its relatives into the inherited
    // part of f; only the grouping is added here.
    filtreyiOku(f);
    // The source accounts are checked only when some were given. A refused account throws from
    // here, so callers get either a complete filter or an exception.
    if (f.geldigiVar)
        CekSenetTarihceService(*Dm, true).cariDenetle(f.geldigi);
    f.gruplama = cbGruplama->currentIndex();
    return f;
}

bool TFCekDurum::topla(const std::function<bool(int)>& devam)
{
    // The filter is read before the service touches mt, so an input error leaves the previous rows
    // and totals as they were.
    const CekDurumFiltresi f = filtre();
    return CekDurumService(*Dm).topla(f, mt, kurEksigi, genel, devam);
}

void TFCekDurum::raporuHazirla(report::Report& r)
{
    TFFinansRaporDialog::raporuHazirla(r);
    // The bands follow the combo as it stands at this moment, so it must still show the grouping
    // topla() ran with. For "Aylık (Özet)" this gives grup true and detay false: one header line
    // per month and no cheque rows.
    const CekDurumBantlari b = cekDurumBantlari(cbGruplama->currentIndex());
    r.setVisible(QStringLiteral("GroupHeader1"), b.grup);
    r.setVisible(QStringLiteral("MasterData1"), b.detay);
    // The count is written straight into the text object, which the template leaves empty. The
    // other totals are report variables that the template names in square brackets.
    r.setText(QStringLiteral("TopCekAdet"), QString::number(genel.adet));
    r.setVariable(QStringLiteral("GenelTutar"), genel.tutar);
    r.setVariable(QStringLiteral("GenelDTutar"), genel.dTutar);
    // Without a single valid due date the average is an invalid date, printed as an empty text.
    r.setVariable(QStringLiteral("GenelOrtVade"), genel.ortVade.isValid() ? fmt::dateToStr(genel.ortVade) : QString());
}

QString TFCekDurum::yerlesikSablon() const
{
    // The widths add up from the left: the eight columns before "VADE" take 198, "DTUTAR" ends at
    // 262 and "DPB" at 270, within the 277 that a landscape A4 page leaves between its margins.
    // Changing a width means moving the fixed positions in the group and summary lines below.
    static const report::ListeKolonu kolonlar[] = {
        {"TARİH", "Tarih", 16, false},          {"BELGENO", "BelgeNo", 16, false},   {"GELDİĞİKARTUNVAN", "GeldigiKartUnvan", 36, false},
        {"SONYERHESAPUNVAN", "SonYerHesapUnvan", 36, false}, {"ÇEK NO", "CekNo", 16, false}, {"BANKAUNVAN", "BKUnvan", 26, false},
        {"ŞUBEUNVAN", "SKUnvan", 22, false},    {"KESİDECİ", "Kesideci", 30, false}, {"VADE", "Vade", 16, false},
        {"TUTAR", "Tutar", 20, true},           {"PB", "ParaBirimi", 8, false},       {"DTUTAR", "DTutar", 20, true},
        {"DPB", "DPB", 8, false},
    };
    const report::ListeSablonu liste = report::listeSablonu(kolonlar);
    // Builds one bold text element on the band's top edge. `ek` goes into the tag unchanged, so an
    // extra attribute has to bring its own leading space.
    const auto t = [](const char* ad, int x, int w, const QString& metin, const char* ek = "") {
        return QStringLiteral("<text name=\"%1\" left=\"%2\" top=\"0\" width=\"%3\" height=\"5\" bold=\"true\"%4>%5</text>")
            .arg(QLatin1String(ad))
            .arg(x)
            .arg(w)
            .arg(QLatin1String(ek), metin);
    };
    // under the detail columns: the due date under "VADE" (198), the converted total under "DTUTAR"
    const QString grup = t("GrupAdi", 0, 30, QStringLiteral("[frxDBDataset1.GrupAdi]")) +
                         t("GrupUnvan", 30, 46, QStringLiteral("[frxDBDataset1.GrupUnvan]")) +
                         t("lbGrupAdet", 78, 16, QStringLiteral("ÇEK ADEDİ")) +
                         t("GrupCekAdeti", 94, 10, QStringLiteral("[frxDBDataset1.GrupCekAdeti]")) +
                         t("lbGrupToplam", 106, 14, QStringLiteral("TOPLAM :")) +
                         t("GrupTutar", 120, 76, QStringLiteral("[frxDBDataset1.GrupTutar]"), " align=\"right\"") +
                         t("GrupOrtVade", 198, 16, QStringLiteral("[frxDBDataset1.GrupOrtVade]")) +
                         t("GrupDTutar", 234, 28, QStringLiteral("[frxDBDataset1.GrupDTutar]"), " align=\"right\"");
    // Uses the left edges of the group line (78, 94, 198, 234) so that totals stand under group
    // figures; the amount starts further left, but ends at 196 like GrupTutar (120 + 76).
    const QString ozet = t("lbToplam", 0, 40, QStringLiteral("RAPOR TOPLAMI :")) + t("lbAdet", 78, 16, QStringLiteral("ÇEK ADEDİ")) +
                         t("TopCekAdet", 94, 10, QString()) +
                         t("GenelTutar", 106, 90, QStringLiteral("[GenelTutar]"), " align=\"right\"") +
                         t("GenelVade", 198, 16, QStringLiteral("[GenelOrtVade]")) +
                         t("GenelDTutar", 234, 28, QStringLiteral("[GenelDTutar]"), " align=\"right\"");
    // The group header breaks whenever GrupAdi changes, which relies on rows arriving with equal
    // groups side by side. The four pieces are filled in by one arg() call, so a percent sign
    // within one piece is not taken for a placeholder of another.
    return QStringLiteral(
               "<report><page size=\"A4\" orientation=\"landscape\" margins=\"10\" font=\"Arial\" font-size=\"7\">"
               "<band type=\"reportTitle\" height=\"14\"><text name=\"Baslik\" left=\"0\" top=\"0\" width=\"277\" "
               "height=\"8\" align=\"center\" bold=\"true\" size=\"12\">ÇEK DURUM</text>"
               "<text name=\"KurEksik\" left=\"0\" top=\"8\" width=\"160\" height=\"5\">[KurEksik]</text></band>"
               "<band type=\"pageHeader\" height=\"6\">%1</band>"
               "<band type=\"groupHeader\" name=\"GroupHeader1\" condition=\"frxDBDataset1.GrupAdi\" height=\"6\">%2</band>"
               "<band type=\"masterData\" name=\"MasterData1\" dataset=\"frxDBDataset1\" height=\"4.5\">%3</band>"
               "<band type=\"reportSummary\" height=\"6\">%4</band></page></report>")
        .arg(liste.basliklar, grup, liste.satir, ozet);
}

} // namespace talvo
