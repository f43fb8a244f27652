/*
 * Lets the user pick filters for an inventory valuation, runs it and shapes the result as a
 * printed report or a workbook. The constructor builds the filter controls, and secim() turns
 * their state into one plain selection. topla() hands that selection to EnvanterService, which
 * fills the inherited table mt; yerlesikSablon() and kitap() then describe the same columns for
 * the two outputs. The workbook copies mt as it stands, so topla() has to fill it first. Both
 * outputs address fields by name, so the order in mt is free to differ from theirs.
 */
#include "reports/stock/Envanter.h"

#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Guard.h"
#include "platform/report/ListeSablonu.h"
#include "reports/IsaretliFiltre.h"
#include "reports/RaporDugmeleri.h"
#include "reports/stock/StokRaporFiltresi.h"
#include "shell/FormAraclari.h"
#include "shell/OzellikListeleri.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace talvo {

namespace {

const QString kSinif = QStringLiteral("TFEnvanter");

// The widths add up to 20 + 35 + 9 * 15 = 190, the width of the title in the template, and the
// first two make the 55 given to Genel Toplam. A changed width therefore means changing the
// template as well.
const report::ListeKolonu kKolonlar[] = {
    {"ModelKod", "ModelKod", 20, false},     {"Unvan", "Unvan", 35, false},
    {"Devir", "Devir", 15, true},            {"Giren Mk.", "GirenMiktar", 15, true},
    {"G Bf", "GirenBf", 15, true},           {"Giren Tut.", "GirenTutar", 15, true},
    {"Çıkan Mk.", "CikanMiktar", 15, true},  {"Ç Bf", "CikanBf", 15, true},
    {"Çıkan Tut.", "CikanTutar", 15, true},  {"Diğer Gir.", "DigerGiris", 15, true},
    {"Kalan Mik.", "KalanMiktar", 15, true},
};

// The typed code filters, built and read from one table: box, its name and caption, edit, its
// name, whether it has the (idle) lookup button, the field of the selection.
struct KodFiltresi {
    // Controls and selection fields are held as pointers to members, so one static table serves
    // every instance; this->* reaches the control and s.* the field of the selection.
    QCheckBox* TFEnvanter::*kutu;
    const char* kutuAdi;
    const char* baslik;
    QLineEdit* TFEnvanter::*edit;
    const char* editAdi;
    bool dugmeli;
    std::optional<QString> EnvanterSecimi::*alan;
};
const KodFiltresi kKodFiltreleri[] = {
    {&TFEnvanter::chbDepoKod, "chbDepoKod", "DepoKod", &TFEnvanter::EdtDepoKod, "EdtDepoKod", true, &EnvanterSecimi::depoKod},
    {&TFEnvanter::chbModelKod, "chbModelKod", "ModelKod", &TFEnvanter::EdtModelKod, "EdtModelKod", true,
     &EnvanterSecimi::modelKod},
    {&TFEnvanter::chbStokKod, "chbStokKod", "StokKod", &TFEnvanter::EdtStokKod, "EdtStokKod", true, &EnvanterSecimi::stokKod},
    {&TFEnvanter::chbCariNo, "chbCariNo", "CariNo", &TFEnvanter::EdtCariNo, "EdtCariNo", true, &EnvanterSecimi::cariNo},
    {&TFEnvanter::chbPartiNo, "chbPartiNo", "PartiNo", &TFEnvanter::EdtPartiNo, "EdtPartiNo", true, &EnvanterSecimi::partiNo},
    {&TFEnvanter::chbBarkodNo, "chbBarkodNo", "BarkodNo", &TFEnvanter::EdtBarkodNo, "EdtBarkodNo", false,
     &EnvanterSecimi::barkodNo},
};

} // namespace

TFEnvanter::TFEnvanter(QWidget* parent) : TFFinansRaporDialog(stokrapor::kEnvanter, parent)
{
    setObjectName(QStringLiteral("FEnvanter"));
    setWindowTitle(QStringLiteral("Envanter"));
    Tag = 154700;
    EnvanterService::alanlar(mt);
    ciktiDugmeleri(*this, {{&BtnExcel, "BtnExcel", "Excel", 1}});
    connectGuarded(BtnExcel, &QPushButton::clicked, this, [this] { BtnYazdirClick(tagOf(BtnExcel)); });

    FiltreAlanlari& a = alanlar();
    chbTarih = a.kutu("chbTarih", QStringLiteral("Tarih"));
    EdtTarih1 = a.tarih("EdtTarih1");
    EdtTarih2 = a.tarih("EdtTarih2");
    filtreKutusu(chbTarih, {EdtTarih1, EdtTarih2});
    chbCins = a.kutu("chbCins", QStringLiteral("Cins"));
    cbCins = a.isaretListesi("cbCins", {});
    cbCins->setDelimiter(u',');
    // value() yields an empty name where the name list is shorter than the code list.
    for (int i = 0; i < Dm->SLCinsList_Kod.size(); ++i)
        cbCins->addEntry(Dm->SLCinsList_Kod.at(i), Dm->SLCinsList_Unvan.value(i));
    filtreKutusu(chbCins, {cbCins});
    // typed codes; the button beside them has no action
    for (const KodFiltresi& k : kKodFiltreleri) {
        this->*k.kutu = a.kutu(k.kutuAdi, QLatin1String(k.baslik));
        this->*k.edit = a.metin(k.editAdi);
        if (k.dugmeli)
            aramaDugmesi(this->*k.edit, (QByteArray(k.editAdi) + "Button").constData());
        filtreKutusu(this->*k.kutu, {this->*k.edit});
    }
    // The five lists are created empty and get their entries in FormShow, so a selection read
    // before that has no special codes.
    for (int i = 0; i < 5; ++i) {
        chbOk[i] = a.kutu(QStringLiteral("chbOk%1").arg(i + 1).toLatin1().constData(), QStringLiteral("Özel Kod %1").arg(i + 1));
        CbOk[i] = a.isaretListesi(QStringLiteral("CbOk%1").arg(i + 1).toLatin1().constData(), {});
        filtreKutusu(chbOk[i], {CbOk[i]});
    }
    // The empty row after the last one takes the spare height, which keeps the filters together at
    // the top.
    a.izgara()->setRowStretch(a.izgara()->rowCount(), 1);
}

TFEnvanter::~TFEnvanter()
{
    Screens::releaseInstance(kSinif, this);
}

void TFEnvanter::FormShow()
{
    // the special codes are there before the saved ticks come back
    ozellikListeleriniDoldur(*Dm, CbOk, nullptr, nullptr, nullptr);
    TFFinansRaporDialog::FormShow();
}

EnvanterSecimi TFEnvanter::secim() const
{
    EnvanterSecimi s;
    s.tarih = chbTarih->isChecked();
    // The date texts are copied even with the box off; the service reads them only when tarih is
    // true.
    s.tarih1 = EdtTarih1->text();
    s.tarih2 = EdtTarih2->text();
    for (const KodFiltresi& k : kKodFiltreleri)
        s.*k.alan = isaretliMetin(this->*k.kutu, this->*k.edit);
    s.cins = isaretliKodlar(chbCins, cbCins);
    // An unticked box leaves the entry unset. The shown text goes along with the codes because the
    // service uses it to recognise a list without a choice.
    for (int i = 0; i < 5; ++i)
        if (chbOk[i]->isChecked())
            s.ok[size_t(i)] = StokMizanListesi{CbOk[i]->checkedCodes(), CbOk[i]->displayText()};
    return s;
}

bool TFEnvanter::topla(const std::function<bool(int)>& devam)
{
    // A new service per run keeps nothing from the run before. The last argument is the day whose
    // year picks the 1 January rate for models without a usable receipt average.
    return EnvanterService(*Dm).topla(secim(), mt, kurEksigi, devam, TDm::GetSqlDate());
}

QString TFEnvanter::yerlesikSablon() const
{
    // Headers, data row and totals come from the same column table, so they stay aligned. The unit
    // prices GirenBf and CikanBf are left out of the totals, since a sum of prices per piece has
    // no meaning. One arg call fills %1 to %3 together, so a percent sign inside an inserted part
    // is not replaced again.
    const report::ListeSablonu liste = report::listeSablonu(kKolonlar);
    return QStringLiteral(
               "<report><page size=\"A4\" orientation=\"portrait\" margins=\"10\" font=\"Arial\" font-size=\"7\">"
               "<band type=\"reportTitle\" height=\"12\">"
               "<text name=\"Baslik\" left=\"0\" top=\"0\" width=\"190\" height=\"7\" align=\"center\" bold=\"true\" "
               "size=\"12\">ENVANTER</text>"
               "<text name=\"KurEksik\" left=\"0\" top=\"7\" width=\"190\" height=\"4\">[KurEksik]</text></band>"
               "<band type=\"pageHeader\" height=\"6\" reprint=\"true\">%1</band>"
               "<band type=\"masterData\" dataset=\"frxDBDataset1\" height=\"4.5\">%2</band>"
               "<band type=\"reportSummary\" height=\"6\"><text name=\"GenelToplam\" left=\"0\" top=\"0\" width=\"55\" "
               "height=\"5\" bold=\"true\">Genel Toplam</text>%3</band></page></report>")
        .arg(liste.basliklar, liste.satir,
             liste.toplamlar(QStringLiteral("Genel"),
                             {QStringLiteral("Devir"), QStringLiteral("GirenMiktar"), QStringLiteral("GirenTutar"),
                              QStringLiteral("CikanMiktar"), QStringLiteral("CikanTutar"), QStringLiteral("DigerGiris"),
                              QStringLiteral("KalanMiktar")}));
}

RaporKitabi envanterKitabi(const MemTable& mt)
{
    RaporKitabi k;
    k.baslik = QStringLiteral("ENVANTER");
    const QString adet = QStringLiteral("#,##0"), tutar = QStringLiteral("#,##0.00");
    const std::pair<const char*, QString> sutunlar[] = {
        {"ModelKod", {}},   {"Unvan", {}},        {"Devir", adet},      {"GirenMiktar", adet},
        {"GirenBf", tutar}, {"GirenTutar", tutar}, {"CikanMiktar", adet}, {"CikanBf", tutar},
        {"CikanTutar", tutar}, {"DigerGiris", adet}, {"KalanMiktar", adet}};
    // The format decides the type: an empty one, as for ModelKod and Unvan, makes a text column,
    // the others become numbers.
    for (const auto& [ad, bicim] : sutunlar)
        k.sutunlar << RaporKitabi::Sutun{QLatin1String(ad), bicim.isEmpty() ? RaporKitabi::Tur::Metin : RaporKitabi::Tur::Sayi,
                                         bicim};
    // Values are fetched by name in the order of sutunlar: Devir stands third in the sheet but
    // last in mt.
    for (int r = 0; r < mt.rowCount(); ++r) {
        QVariantList satir;
        for (const auto& [ad, bicim] : sutunlar)
            satir << mt.value(r, QLatin1String(ad));
        k.satirlar << satir;
    }
    k.hazirToplamlar << QVariantList{};   // the bold row after the data, empty
    return k;
}

std::optional<RaporKitabi> TFEnvanter::kitap() const
{
    return envanterKitabi(mt);
}

} // namespace talvo
