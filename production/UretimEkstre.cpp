#include "production/UretimEkstre.h"

#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "production/OzellikListeleri.h"
#include "platform/IniFile.h"
#include "shell/BaseForm.h"
#include "shell/IslemIlerleme.h"
#include "shell/ListeleDev.h"
#include "shell/Onizleme.h"
#include "shell/RaporAyarlari.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <array>

namespace talvo {

namespace {

const QString kBolum = QStringLiteral("Üretim Ekstre");

} // namespace

TFrmUretimEkstre::TFrmUretimEkstre(QWidget* parent) : TFrmMizanRapor(parent), m_mt(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FrmUretimEkstre"));
    setWindowTitle(QStringLiteral("URETIM EKSTRE"));
    BtnGrafik->hide();
    auto* g = new QGridLayout(Grup);
    int satir = 0;
    QList<QCheckBox*> kutular;
    const auto kutu = [&](const char* ad, const QString& t) {
        auto* c = new QCheckBox(t, Grup);
        c->setObjectName(QLatin1String(ad));
        g->addWidget(c, satir, 0);
        kutular << c;
        return c;
    };
    const auto edit = [&](const char* ad, int sutun = 1) {
        auto* e = new QLineEdit(Grup);
        e->setObjectName(QLatin1String(ad));
        g->addWidget(e, satir, sutun);
        return e;
    };
    const auto liste = [&](const QString& ad) {
        auto* c = new CheckCombo(Grup);
        c->setObjectName(ad);
        g->addWidget(c, satir, 1, 1, 2);
        return c;
    };
    // a picker edit: the multi-pick list over its query, the edit's text as the search text
    const auto secici = [&](const char* ad, const char* sql, const char* alan, const char* genislik) {
        QLineEdit* e = edit(ad);
        g->addWidget(ListeleDevDugmesi(e, QLatin1String(sql), QLatin1String(alan), QLatin1String(genislik)), satir, 2);
        return e;
    };
    chtarih = kutu("chtarih", QStringLiteral("Tarih"));
    DTarih1 = edit("DTarih1");
    Dtarih2 = edit("Dtarih2", 2);
    for (QLineEdit* e : {DTarih1, Dtarih2})
        e->setInputMask(QStringLiteral("99.99.9999;_"));
    ++satir;
    ChCins = kutu("ChCins", QStringLiteral("Cins"));
    EdtCins = secici("EdtCins", "select CinsKod,Unvan From sss_kr_cins", "CinsKod", "100,250");
    ++satir;
    ChHareketTipi = kutu("ChHareketTipi", QStringLiteral("HareketTipi"));
    CHareketTipi = liste(QStringLiteral("CHareketTipi"));
    const QList<QPair<const char*, const char*>> tipler{{"UE", "Üretim Emri"}, {"IST", "İstasyon"},
                                                        {"ISTN", "İstasyon Nakil"}, {"FR", "Fire"},
                                                        {"DMG", "Defolu Mal Giriş"}, {"UMG", "Üretimden Mal Giriş"}};
    for (const auto& [kod, ad] : tipler)
        CHareketTipi->addEntry(QLatin1String(kod), QString::fromUtf8(ad));
    ++satir;
    ChFasoncu = kutu("ChFasoncu", QStringLiteral("Fasoncu"));
    EdtFasoncu = secici("EdtFasoncu", "select paketcikod,Unvan From sss_kr_paketci", "paketcikod", "100,250");
    ++satir;
    ChIstasyon = kutu("ChIstasyon", QStringLiteral("IstasyonKod"));
    CIstasyonKod = liste(QStringLiteral("CIstasyonKod"));
    ++satir;
    ChModelKod = kutu("ChModelKod", QStringLiteral("ModelKod"));
    EdtModelKod = secici("EdtModelKod", "select modelkod,unvan From sss_kr_modelkart", "modelkod", "100,250");
    ++satir;
    ChStokKod = kutu("ChStokKod", QStringLiteral("StokKod"));
    EdtStokKod = secici("EdtStokKod", "select Stokkod,Unvan From sss_kr_stokkart", "Stokkod", "150,250");
    ++satir;
    ChUretimEmri = kutu("ChUretimEmri", QStringLiteral("ÜretimEmriNo"));
    EdtUretimEmri = secici("EdtUretimEmri", "select uretimemrino,tarih,aciklama From tek_hr_basuretimemri where silindi=0",
                           "uretimemrino", "50,100,200");
    ++satir;
    for (int i = 0; i < 5; ++i, ++satir) {
        chbOk[i] = kutu(QStringLiteral("chbOk%1").arg(i + 1).toLatin1().constData(), QStringLiteral("Özel Kod %1").arg(i + 1));
        CbOk[i] = liste(QStringLiteral("CbOk%1").arg(i + 1));
    }
    ChbTema = kutu("ChbTema", QStringLiteral("Tema"));
    CbTema = liste(QStringLiteral("CbTema"));
    ++satir;
    ChbSezon = kutu("ChbSezon", QStringLiteral("Sezon"));
    CbSezon = liste(QStringLiteral("CbSezon"));
    ++satir;
    Chbkategori = kutu("Chbkategori", QStringLiteral("Kategori"));
    CbKategori = liste(QStringLiteral("CbKategori"));
    ++satir;
    cbTip = new QComboBox(Grup);
    cbTip->setObjectName(QStringLiteral("cbTip"));
    cbTip->addItems({QStringLiteral("Model"), QStringLiteral("Stok"), QStringLiteral("Renk")});
    cbSiralama = new QComboBox(Grup);
    cbSiralama->setObjectName(QStringLiteral("cbSiralama"));
    cbSiralama->addItems({QStringLiteral("KodNo"), QStringLiteral("Tarih"), QStringLiteral("Istasyon"), QStringLiteral("Fasoncu")});
    g->addWidget(new QLabel(QStringLiteral("Gruplama"), Grup), satir, 0);
    g->addWidget(cbTip, satir, 1);
    ++satir;
    g->addWidget(new QLabel(QStringLiteral("Sıralama"), Grup), satir, 0);
    g->addWidget(cbSiralama, satir, 1);

    mt = m_mt.get();
    for (const QString& f : UretimEkstreService::alanlar())
        mt->addField(f, QMetaType(QMetaType::QVariant));
    if (Dm)
        guarded([this] { IstasyonlariDoldur(); });
    for (QCheckBox* c : std::as_const(kutular))
        connectGuarded(c, &QCheckBox::toggled, this, [this] { chtarihClick(); });
    connectGuarded(BtnYazdir, &QToolButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnDuzenle, &QToolButton::clicked, this, [this] { BtnDuzenleClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { close(); });
    chtarihClick();
}

TFrmUretimEkstre::~TFrmUretimEkstre()
{
    if (Screens::instance(QStringLiteral("TFrmUretimEkstre")) == this)
        Screens::setInstance(QStringLiteral("TFrmUretimEkstre"), nullptr);
}

void TFrmUretimEkstre::chtarihClick()
{
    const QList<QPair<QCheckBox*, QList<QWidget*>>> eslesme{
        {chtarih, {DTarih1, Dtarih2}}, {ChCins, {EdtCins}},         {ChHareketTipi, {CHareketTipi}},
        {ChFasoncu, {EdtFasoncu}},     {ChIstasyon, {CIstasyonKod}}, {ChModelKod, {EdtModelKod}},
        {ChStokKod, {EdtStokKod}},     {ChUretimEmri, {EdtUretimEmri}}, {ChbTema, {CbTema}},
        {ChbSezon, {CbSezon}},         {Chbkategori, {CbKategori}}};
    for (const auto& [kutu, kontroller] : eslesme)
        for (QWidget* w : kontroller) {
            w->setEnabled(kutu->isChecked());
            if (QWidget* b = findChild<QToolButton*>(QStringLiteral("Btn") + w->objectName().mid(3)))
                b->setEnabled(kutu->isChecked());
        }
    for (int i = 0; i < 5; ++i)
        CbOk[i]->setEnabled(chbOk[i]->isChecked());
}

void TFrmUretimEkstre::OzellikleriDoldur()
{
    uretim::ozellikListeleriniDoldur(*Dm, CbOk, CbTema, CbSezon, CbKategori);
}

void TFrmUretimEkstre::FormShow()
{
    Screens::setInstance(QStringLiteral("TFrmUretimEkstre"), this);
    guarded([this] { OzellikleriDoldur(); });
    const bool tipKayitli = IniFile(raporIniPath()).valueExists(kBolum, cbTip->objectName());
    raporAyarlariniOku(this, kBolum);
    TFrmMizanRapor::FormShow();
    // the opener's grouping holds until the user's own choice is kept
    const int i = cbTip->findText(Tip.trimmed(), Qt::MatchFixedString);
    if (i >= 0 && !tipKayitli)
        cbTip->setCurrentIndex(i);
    chtarihClick();
}

void TFrmUretimEkstre::FormClose()
{
    guarded([this] { raporAyarlariniYaz(this, kBolum); });
    TFrmMizanRapor::FormClose();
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

void TFrmUretimEkstre::istasyonIsaretle(const QString& aciklama)
{
    for (int i = 0; i < CIstasyonKod->entryCount(); ++i)
        if (CIstasyonKod->entryText(i) == aciklama)
            CIstasyonKod->setChecked(CIstasyonKod->entryCode(i), true);
}

std::optional<UretimEkstreFiltresi> TFrmUretimEkstre::filtre()
{
    UretimEkstreFiltresi f;
    if (chtarih->isChecked()) {
        try {
            f.tarih = qMakePair(fmt::strToDate(DTarih1->text()), fmt::strToDate(Dtarih2->text()));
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
    if (ChHareketTipi->isChecked() && !CHareketTipi->checkedCodes().isEmpty())
        f.hareketTipi = CHareketTipi->checkedCodes();
    if (ChIstasyon->isChecked())
        f.istasyonlar = CIstasyonKod->checkedCodes();
    uretim::ozellikFiltreleriniAl(*this, f);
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
