/*
 * Collects the user's filter, grouping and order, has the service fill an in-memory statement and
 * prints it through a report template. Printing goes from filtre to hazirla to the preview and
 * stops without a preview when either gives up. Other screens can set the controls and call
 * hazirla on their own, since the result lies in the form's table. The controls' settings are read
 * from the report ini file on show and written back on close.
 */
#include "production/UretimEkstre.h"

#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "platform/IniFile.h"
#include "shell/BaseForm.h"
#include "shell/IslemIlerleme.h"
#include "shell/Onizleme.h"
#include "shell/RaporAyarlari.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

namespace talvo {

namespace {

// Section of the report ini file. Reading, writing and the test for a saved grouping must all use
// this same name.
const QString kBolum = QStringLiteral("Üretim Ekstre");

} // namespace

TFrmUretimEkstre::TFrmUretimEkstre(QWidget* parent) : TFrmMizanRapor(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FrmUretimEkstre"));
    setWindowTitle(QStringLiteral("URETIM EKSTRE"));
    BtnGrafik->hide();
    auto* root = new QVBoxLayout(Grup);
    Filtre = new TUretimRaporFiltresi(Grup, {.listeler = true,
                                             .hareketTipi = true,
                                             .uretimEmri = true,
                                             .fasoncuOnce = true,
                                             .istasyonAdSirasi = true,
                                             .girisKodu = QStringLiteral("UMG"),
                                             .adGenisligi = QStringLiteral("250")});
    root->addWidget(Filtre);
    // Copies the panel's control pointers into this form's own base, so both names reach the same
    // widgets. It has to follow the panel's construction, as the pointers would still be unset
    // before it.
    static_cast<UretimRaporKontrolleri&>(*this) = *Filtre;
    auto* g = Filtre->izgara;
    // The form's two extra rows start below those the panel has already laid out, whatever options
    // it was built with.
    int satir = g->rowCount();
    cbTip = new QComboBox(Filtre);
    cbTip->setObjectName(QStringLiteral("cbTip"));
    cbTip->addItems({QStringLiteral("Model"), QStringLiteral("Stok"), QStringLiteral("Renk")});
    cbSiralama = new QComboBox(Filtre);
    cbSiralama->setObjectName(QStringLiteral("cbSiralama"));
    // The position in this list is the meaning: filtre casts the index straight to EkstreSirasi,
    // so entries must not be reordered on their own.
    cbSiralama->addItems({QStringLiteral("KodNo"), QStringLiteral("Tarih"), QStringLiteral("Istasyon"), QStringLiteral("Fasoncu")});
    g->addWidget(new QLabel(QStringLiteral("Gruplama"), Filtre), satir, 0);
    g->addWidget(cbTip, satir, 1);
    ++satir;
    g->addWidget(new QLabel(QStringLiteral("Sıralama"), Filtre), satir, 0);
    g->addWidget(cbSiralama, satir, 1);
    root->addStretch(1);
    for (const QString& f : UretimEkstreService::alanlar())
        mt->addField(f, QMetaType(QMetaType::QVariant));
    // Without a data module the form can still be built; its station list is just not filled.
    if (Dm)
        guarded([this] { Filtre->istasyonlariDoldur(*Dm); });
    connectGuarded(BtnYazdir, &QToolButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnDuzenle, &QToolButton::clicked, this, [this] { BtnDuzenleClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { close(); });
}

TFrmUretimEkstre::~TFrmUretimEkstre()
{
    if (Screens::instance(QStringLiteral("TFrmUretimEkstre")) == this)
        Screens::setInstance(QStringLiteral("TFrmUretimEkstre"), nullptr);
}

// The order counts: the panel's lists are filled first, then the saved settings are applied to
// them, then the opener's grouping, and last the date handler runs on the final state of the
// controls.
void TFrmUretimEkstre::FormShow()
{
    Screens::setInstance(QStringLiteral("TFrmUretimEkstre"), this);
    guarded([this] { Filtre->ozellikleriDoldur(*Dm); });
    const bool tipKayitli = IniFile(raporIniPath()).valueExists(kBolum, cbTip->objectName());
    raporAyarlariniOku(this, kBolum);
    TFrmMizanRapor::FormShow();
    // the opener's grouping holds until the user's own choice is kept
    const int i = cbTip->findText(Tip.trimmed(), Qt::MatchFixedString);
    // With a saved grouping of "Stok", an opener asking for "Renk" is passed over; with none
    // saved, "Renk" is selected. A Tip that matches no entry, such as an empty one, gives -1 and
    // changes nothing.
    if (i >= 0 && !tipKayitli)
        cbTip->setCurrentIndex(i);
    Filtre->chtarihClick();
}

void TFrmUretimEkstre::FormClose()
{
    guarded([this] { raporAyarlariniYaz(this, kBolum); });
    TFrmMizanRapor::FormClose();
}

// The text must match exactly. Stations sharing a description are all ticked, and entries ticked
// before stay ticked, so repeated calls add up.
void TFrmUretimEkstre::istasyonIsaretle(const QString& aciklama)
{
    for (int i = 0; i < CIstasyonKod->entryCount(); ++i)
        if (CIstasyonKod->entryText(i) == aciklama)
            CIstasyonKod->setChecked(CIstasyonKod->entryCode(i), true);
}

// Input that can't be converted is reported here and gives no filter, so callers need no message
// of their own.
std::optional<UretimEkstreFiltresi> TFrmUretimEkstre::filtre()
{
    UretimEkstreFiltresi f;
    try {
        // Assigns just the inherited part of the filter; grouping and order are this form's own
        // and are set below.
        static_cast<UretimRaporKosulu&>(f) = Filtre->kosul();
    } catch (const ConvertError& e) {
        Dialogs::showMessage(e.message());
        return std::nullopt;
    }
    f.grup = cbTip->currentIndex() == 1 ? EkstreGrubu::Stok : cbTip->currentIndex() == 2 ? EkstreGrubu::Renk
                                                                                         : EkstreGrubu::Model;
    // An empty selection has index -1, which is raised to 0 and so orders by code; in the same
    // case the grouping above falls back to Model.
    f.sira = static_cast<EkstreSirasi>(qBound(0, cbSiralama->currentIndex(), 3));
    return f;
}

// A bad filter ends the call before the progress window opens or a query runs.
bool TFrmUretimEkstre::hazirla()
{
    const std::optional<UretimEkstreFiltresi> f = filtre();
    if (!f)
        return false;
    IslemIlerleme ilerleme(QStringLiteral("Üretim ekstresi hazırlanıyor..."), this);
    return UretimEkstreService(*Dm).hazirla(*f, *mt, [&](int konum, int toplam) { return ilerleme(konum, toplam); });
}

void TFrmUretimEkstre::BtnYazdirClick()
{
    if (!hazirla())
        return;
    TFOnizleme onizleme(this);
    report::Report& r = onizleme.frxReport1;
    const QString dosya = report::templateFile(QStringLiteral("UretimEkstre"), Dm->ExeYolu);
    // A template file takes precedence over the built-in layout. The path is passed along in both
    // cases, so the report knows its file even when that does not exist yet.
    if (QFileInfo::exists(dosya))
        r.load(dosya);
    else
        r.loadFromText(yerlesikSablon(), dosya);
    // Both the built-in layout and a template file refer to the data by this name, and it must be
    // attached before prepare, which fills the pages.
    r.setDataset(QStringLiteral("frxDBDataset1"), *mt);
    r.prepare();
    onizleme.Tip = QStringLiteral("UretimEkstre");
    // When the hook is set it replaces the modal preview, which would otherwise wait for the user.
    if (onizlemeGoster)
        onizlemeGoster(onizleme);
    else
        onizleme.exec();
}

void TFrmUretimEkstre::BtnDuzenleClick()
{
    // the template only: no query runs
    report::Report r;
    TFOnizleme::tasarimIcinYukle(r, report::templateFile(QStringLiteral("UretimEkstre"), Dm->ExeYolu), yerlesikSablon());
    TFOnizleme::duzenleyici()(r, this);
}

// Builds the header and data rows from one column table, so that a heading and its value share
// position and width. Each entry holds the heading, the field, the width and the display format,
// where an empty format leaves the attribute out.
QString TFrmUretimEkstre::yerlesikSablon()
{
    const QList<std::array<const char*, 4>> kolonlar{
        {"TARİH", "Tarih", "20", "dd.mm.yyyy"},      {"T.A", "TabloAdi", "10", ""},
        {"H.NO", "HareketNo", "15", ""},             {"FASONCUKOD", "FasoncuKod", "22", ""},
        {"ISTASYONKOD", "IstasyonKod", "22", ""},    {"MODELKOD", "ModelKod", "25", ""},
        {"MODELUNVAN", "ModelUnvan", "40", ""},      {"MİKTAR", "Miktar", "18", "###,##0.00"},
        {"BMİKTAR", "BitenMiktar", "18", "###,##0.00"}, {"KMİKTAR", "SonucMiktar", "18", "###,##0.00"},
        {"FMİKTAR", "FireMiktar", "18", "###,##0.00"}, {"MT / KG", "ToplamMetraj", "18", "###,##0.000"},
        {"HMD UNVAN", "BirimUnvan", "33", ""}};
    QString baslik, veri;
    int sol = 0;
    for (const auto& k : kolonlar) {
        const int w = QByteArray(k[2]).toInt();
        const QString bicim = *k[3] ? QStringLiteral(" format=\"%1\"").arg(QLatin1String(k[3])) : QString();
        baslik += QStringLiteral("      <text left=\"%1\" top=\"12\" width=\"%2\" height=\"6\" bold=\"true\" frame=\"b\">%3</text>\n")
                      .arg(sol)
                      .arg(w)
                      .arg(QString::fromUtf8(k[0]));
        veri += QStringLiteral("      <text left=\"%1\" top=\"0\" width=\"%2\" height=\"5\"%3>[frxDBDataset1.%4]</text>\n")
                    .arg(sol)
                    .arg(w)
                    .arg(bicim, QLatin1String(k[1]));
        // Each column starts where the last one ended. The widths add up to 277, which is the 297
        // mm of landscape A4 less two margins of 10. SonucMiktar starts at 190, where the summary
        // band prints its total; changing a width before it means moving that total as well.
        sol += w;
    }
    return QStringLiteral("<report>\n"
                          "  <page size=\"A4\" orientation=\"landscape\" margins=\"10\">\n"
                          "    <band type=\"pageHeader\" height=\"20\">\n"
                          "      <text left=\"0\" top=\"0\" width=\"277\" height=\"9\" size=\"14\" bold=\"true\" "
                          "align=\"center\">ÜRETİM EKSTRE</text>\n"
                          "%1"
                          "    </band>\n"
                          "    <band type=\"masterData\" dataset=\"frxDBDataset1\" height=\"5\">\n"
                          "%2"
                          "    </band>\n"
                          "    <band type=\"reportSummary\" height=\"8\">\n"
                          "      <text left=\"150\" top=\"1\" width=\"40\" height=\"6\" bold=\"true\" frame=\"t\">GENEL "
                          "TOPLAM :</text>\n"
                          "      <text left=\"190\" top=\"1\" width=\"18\" height=\"6\" bold=\"true\" frame=\"t\" "
                          "format=\"###,##0.00\">[SUM(frxDBDataset1.SonucMiktar)]</text>\n"
                          "    </band>\n"
                          "  </page>\n"
                          "</report>\n")
        .arg(baslik, veri);
}

} // namespace talvo
