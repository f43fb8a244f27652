#include "production/UretimEkstre.h"

#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "shell/Onizleme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>
#include <array>

namespace talvo {

TFrmUretimEkstre::TFrmUretimEkstre(QWidget* parent) : TFrmMizanRapor(parent), m_mt(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FrmUretimEkstre"));
    setWindowTitle(QStringLiteral("URETIM EKSTRE"));
    BtnGrafik->hide();
    auto* g = new QGridLayout(Grup);
    int satir = 0;
    const auto kutu = [&](const char* ad, const QString& t) {
        auto* c = new QCheckBox(t, Grup);
        c->setObjectName(QLatin1String(ad));
        g->addWidget(c, satir, 0);
        return c;
    };
    const auto edit = [&](const char* ad, int sutun = 1) {
        auto* e = new QLineEdit(Grup);
        e->setObjectName(QLatin1String(ad));
        g->addWidget(e, satir, sutun);
        return e;
    };
    const auto liste = [&](const char* ad) {
        auto* c = new CheckCombo(Grup);
        c->setObjectName(QLatin1String(ad));
        g->addWidget(c, satir, 1, 1, 2);
        return c;
    };
    chtarih = kutu("chtarih", QStringLiteral("Tarih"));
    DTarih1 = edit("DTarih1");
    DTarih2 = edit("DTarih2", 2);
    ++satir;
    ChCins = kutu("ChCins", QStringLiteral("Cins"));
    EdtCins = edit("EdtCins");
    ++satir;
    ChHareketTipi = kutu("ChHareketTipi", QStringLiteral("HareketTipi"));
    CbHareketTipi = liste("CbHareketTipi");
    const QList<QPair<const char*, const char*>> tipler{{"UE", "Üretim Emri"}, {"IST", "İstasyon"}, {"ISTN", "Nakil"},
                                                        {"FR", "Fire"},       {"UMG", "Üretimden Mal Giriş"},
                                                        {"DMG", "Defolu Mal Giriş"}};
    for (const auto& [kod, ad] : tipler)
        CbHareketTipi->addEntry(QLatin1String(kod), QString::fromUtf8(ad));
    ++satir;
    ChFasoncu = kutu("ChFasoncu", QStringLiteral("Fasoncu"));
    EdtFasoncu = edit("EdtFasoncu");
    ++satir;
    ChIstasyon = kutu("ChIstasyon", QStringLiteral("IstasyonKod"));
    CIstasyonKod = liste("CIstasyonKod");
    ++satir;
    ChModelKod = kutu("ChModelKod", QStringLiteral("ModelKod"));
    EdtModelKod = edit("EdtModelKod");
    ++satir;
    ChStokKod = kutu("ChStokKod", QStringLiteral("StokKod"));
    EdtStokKod = edit("EdtStokKod");
    ++satir;
    ChUretimEmri = kutu("ChUretimEmri", QStringLiteral("ÜretimEmriNo"));
    EdtUretimEmri = edit("EdtUretimEmri");
    ++satir;
    cbTip = new QComboBox(Grup);
    cbTip->setObjectName(QStringLiteral("cbTip"));
    cbTip->addItems({QStringLiteral("Model"), QStringLiteral("Stok"), QStringLiteral("Renk")});
    cbSiralama = new QComboBox(Grup);
    cbSiralama->setObjectName(QStringLiteral("cbSiralama"));
    cbSiralama->addItems({QStringLiteral("KodNo"), QStringLiteral("Tarih"), QStringLiteral("Istasyon"), QStringLiteral("Fasoncu")});
    g->addWidget(cbTip, satir, 1);
    g->addWidget(cbSiralama, satir, 2);

    mt = m_mt.get();
    for (const QString& f : UretimEkstreService::alanlar())
        mt->addField(f, QMetaType(QMetaType::QVariant));
    if (Dm)
        guarded([this] { IstasyonlariDoldur(); });
    connectGuarded(BtnYazdir, &QToolButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnDuzenle, &QToolButton::clicked, this, [this] { BtnDuzenleClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { close(); });
}

TFrmUretimEkstre::~TFrmUretimEkstre() = default;

void TFrmUretimEkstre::FormShow()
{
    TFrmMizanRapor::FormShow();
    const int i = cbTip->findText(Tip.trimmed(), Qt::MatchFixedString);
    if (i >= 0)
        cbTip->setCurrentIndex(i);
}

void TFrmUretimEkstre::IstasyonlariDoldur()
{
    CIstasyonKod->clearEntries();
    CIstasyonKod->addEntry(QStringLiteral("UMG"), QStringLiteral("Üretimden Mal Giriş"));
    CIstasyonKod->addEntry(QStringLiteral("URETIM EMRI"), QStringLiteral("Üretim Emri"));
    SqlQuery q = Dm->DbBaglanti.query(QStringLiteral(
        "Select Distinct istasyon From tek_pr_istasyon Where coalesce(istasyon, '')<>'' Order By istasyon"));
    q.exec();
    while (q.next())
        CIstasyonKod->addEntry(q.value(0).toString().trimmed(), q.value(0).toString().trimmed());
}

std::optional<UretimEkstreFiltresi> TFrmUretimEkstre::filtre()
{
    UretimEkstreFiltresi f;
    if (chtarih->isChecked()) {
        try {
            f.tarih = qMakePair(fmt::strToDate(DTarih1->text()), fmt::strToDate(DTarih2->text()));
        } catch (const ConvertError& e) {
            Dialogs::showMessage(e.message());
            return std::nullopt;
        }
    }
    const auto metin = [](QCheckBox* c, QLineEdit* e) {
        return c->isChecked() ? std::optional<QString>(e->text().trimmed()) : std::nullopt;
    };
    f.cins = metin(ChCins, EdtCins);
    f.fasoncu = metin(ChFasoncu, EdtFasoncu);
    f.model = metin(ChModelKod, EdtModelKod);
    f.stok = metin(ChStokKod, EdtStokKod);
    f.uretimEmri = metin(ChUretimEmri, EdtUretimEmri);
    // a ticked check list with nothing ticked adds nothing; a station list matches no station
    if (ChHareketTipi->isChecked() && !CbHareketTipi->checkedCodes().isEmpty())
        f.hareketTipi = CbHareketTipi->checkedCodes();
    if (ChIstasyon->isChecked())
        f.istasyonlar = CIstasyonKod->checkedCodes();
    f.grup = cbTip->currentIndex() == 1 ? EkstreGrubu::Stok : cbTip->currentIndex() == 2 ? EkstreGrubu::Renk
                                                                                         : EkstreGrubu::Model;
    f.sira = static_cast<EkstreSirasi>(qBound(0, cbSiralama->currentIndex(), 3));
    return f;
}

bool TFrmUretimEkstre::hazirla()
{
    const std::optional<UretimEkstreFiltresi> f = filtre();
    if (!f)
        return false;
    UretimEkstreService(*Dm).hazirla(*f, *mt);
    return true;
}

void TFrmUretimEkstre::BtnYazdirClick()
{
    if (!hazirla())
        return;
    TFOnizleme onizleme(this);
    report::Report& r = onizleme.frxReport1;
    const QString dosya = report::templateFile(QStringLiteral("UretimEkstre"), Dm->ExeYolu);
    if (QFileInfo::exists(dosya))
        r.load(dosya);
    else
        r.loadFromText(yerlesikSablon(), dosya);
    r.setDataset(QStringLiteral("frxDBDataset1"), *mt);
    r.prepare();
    onizleme.Tip = QStringLiteral("UretimEkstre");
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
