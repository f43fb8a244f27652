#include "accounts/YeniCari.h"

#include "accounts/CariKartAlanlari.h"
#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "shell/MenuService.h"
#include "shell/MenuServicePrefs.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSpinBox>
#include <QVBoxLayout>

namespace talvo {

namespace {

using Alan = CariKartAlani::Alan;
using Bolum = CariKartAlani::Bolum;

const char* kelime(TFBaseHareket::Durum d)
{
    switch (d) {
    case TFBaseHareket::Ekle:
        return "Ekle";
    case TFBaseHareket::Gozat:
        return "Gozat";
    case TFBaseHareket::Degistir:
        return "Degistir";
    case TFBaseHareket::Bos:
        break;
    }
    return "Bos";
}

QToolButton* dugme(QWidget* parent, const QString& name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(QStringLiteral("..."));
    setTag(b, 1);   // decides by the mode itself
    return b;
}

QWidget* kontrolYap(const CariKartAlani& a, QWidget* parent)
{
    const QString name = QString::fromLatin1(a.kontrol);
    QWidget* w = nullptr;
    switch (a.tur) {
    case Alan::Metin:
        w = new QLineEdit(parent);
        break;
    case Alan::Memo: {
        auto* m = new QPlainTextEdit(parent);
        m->setMaximumHeight(a.bolum == Bolum::Diger ? 120 : 48);
        m->setTabChangesFocus(true);
        w = m;
        break;
    }
    case Alan::Yazi:
    case Alan::Secim: {
        auto* c = new QComboBox(parent);
        // the cities take any text; the other lists are fixed
        c->setEditable(a.tur == Alan::Yazi && name != QLatin1String("CbKartTipi"));
        w = c;
        break;
    }
    case Alan::Ondalik: {
        auto* s = new QDoubleSpinBox(parent);
        s->setRange(-1e12, 1e12);
        s->setDecimals(name == QLatin1String("LimitAdet") ? 0 : 2);
        s->setGroupSeparatorShown(true);
        s->setButtonSymbols(QAbstractSpinBox::NoButtons);
        w = s;
        break;
    }
    case Alan::Tamsayi: {
        auto* s = new QSpinBox(parent);
        s->setRange(0, 100000);
        s->setButtonSymbols(QAbstractSpinBox::NoButtons);
        w = s;
        break;
    }
    case Alan::Onay:
        w = new QCheckBox(QString::fromUtf8(a.etiket), parent);
        break;
    case Alan::Tarih: {
        auto* e = new QLineEdit(parent);
        e->setInputMask(QStringLiteral("99.99.9999;_"));
        w = e;
        break;
    }
    }
    w->setObjectName(name);
    return w;
}

QString tarihMetni(const QVariant& v)
{
    const QDate d = v.toDate();
    return d.isValid() ? fmt::dateToStr(d) : QString();
}

void secimYap(QComboBox* c, const QString& metin)
{
    c->setCurrentIndex(c->findText(metin, Qt::MatchFixedString | Qt::MatchCaseSensitive));
}

} // namespace

TFrmYeniCari::TFrmYeniCari(QWidget* parent) : TFBaseHareket(parent)
{
    setObjectName(QStringLiteral("FrmYeniCari"));
    setWindowTitle(QStringLiteral("Cari Kart"));
    resize(1040, 640);
    kur();

    connectGuarded(BtnVazgec, &QToolButton::clicked, this, [this] { BtnVazgecClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { BtnCikisClick(); });
    connectGuarded(BtnYazdir, &QToolButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnEvrakEkle, &QToolButton::clicked, this, [this] { BtnEvrakEkleClick(); });
    connectGuarded(btn1, &QToolButton::clicked, this, [this] { btn1Click(); });
    connectGuarded(dxBarLargeButton1, &QToolButton::clicked, this, [this] { dxBarLargeButton1Click(); });
    connectGuarded(dxBarLargeButton4, &QToolButton::clicked, this, [this] { dxBarLargeButton4Click(); });
    connectGuarded(dxBarLargeButton3, &QToolButton::clicked, this, [this] { dxBarLargeButton3Click(); });
    connectGuarded(dxBarLargeButton2, &QToolButton::clicked, this, [this] { dxBarLargeButton2Click(); });
    connectGuarded(btnBtnRapor, &QPushButton::clicked, this, [this] { btnBtnRaporClick(); });
    connectGuarded(cxCheckBox1, &QCheckBox::clicked, this, [this] { cxCheckBox1Click(); });
    const std::pair<QToolButton*, void (TFrmYeniCari::*)()> crm[] = {
        {BtnFirmaSahib, &TFrmYeniCari::BtnFirmaSahibClick}, {BtnOrtak1, &TFrmYeniCari::BtnOrtak1Click},
        {BtnOrtak2, &TFrmYeniCari::BtnOrtak2Click},         {BtnOrtak3, &TFrmYeniCari::BtnOrtak3Click},
        {BtnOrtakYapi, &TFrmYeniCari::BtnOrtakYapiClick},   {BtnSirketYapi, &TFrmYeniCari::BtnSirketYapiClick},
        {BtnMagSay, &TFrmYeniCari::BtnMagSayClick},         {BtnFirmaSay, &TFrmYeniCari::BtnFirmaSayClick},
        {BtnDistriSay, &TFrmYeniCari::BtnDistriSayClick}};
    for (auto [b, h] : crm)
        connectGuarded(b, &QToolButton::clicked, this, [this, h = h] { (this->*h)(); });
    const std::pair<QPushButton*, void (TFrmYeniCari::*)()> crm2[] = {{BtnVarlik, &TFrmYeniCari::BtnVarlikClick},
                                                                       {BtnTeklif, &TFrmYeniCari::BtnTeklifClick},
                                                                       {BtnSiparis, &TFrmYeniCari::BtnSiparisClick}};
    for (auto [b, h] : crm2)
        connectGuarded(b, &QPushButton::clicked, this, [this, h = h] { (this->*h)(); });
}

CariKartService TFrmYeniCari::servis() const
{
    return CariKartService(*Dm, m_kebir);
}

void TFrmYeniCari::kur()
{
    auto* root = new QVBoxLayout(cxGroupBox2);
    root->setContentsMargins(0, 0, 0, 0);
    cxPageControl1 = new QTabWidget(cxGroupBox2);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));
    root->addWidget(cxPageControl1);
    tsGenelBilgiler = new QWidget;
    tsGenelBilgiler->setObjectName(QStringLiteral("tsGenelBilgiler"));
    tsCrm = new QWidget;
    tsCrm->setObjectName(QStringLiteral("tsCrm"));
    cxPageControl1->addTab(tsGenelBilgiler, QStringLiteral("Genel Bilgiler"));
    cxPageControl1->addTab(tsCrm, QStringLiteral("Crm"));

    auto* genel = new QVBoxLayout(tsGenelBilgiler);
    auto* bas = new QHBoxLayout;
    genel->addLayout(bas);
    auto* basForm = new QFormLayout;
    bas->addLayout(basForm, 2);
    imgresim = new QLabel(tsGenelBilgiler);
    imgresim->setObjectName(QStringLiteral("imgresim"));
    imgresim->setFixedSize(150, 150);
    imgresim->setFrameShape(QFrame::Box);
    imgresim->setScaledContents(true);
    imgresim->installEventFilter(this);
    bas->addWidget(imgresim);
    auto* sag = new QFormLayout;
    bas->addLayout(sag, 1);

    cxPageControl2 = new QTabWidget(tsGenelBilgiler);
    cxPageControl2->setObjectName(QStringLiteral("cxPageControl2"));
    genel->addWidget(cxPageControl2, 1);
    QFormLayout* sayfalar[7] = {};
    const struct {
        Bolum bolum;
        const char* ad;
        const char* baslik;
    } ic[] = {{Bolum::Iletisim, "tsIletisim", "İletişim Bilgileri"},
              {Bolum::Adres, "tsAdres", "Adres Bilgileri"},
              {Bolum::Diger, "tsDiger", "Diğer Bilgiler"},
              {Bolum::Sosyal, "tsSosyal", "Sosyal Hesaplar"}};
    QWidget* digerSayfa = nullptr;
    for (const auto& s : ic) {
        auto* w = new QWidget;
        w->setObjectName(QString::fromLatin1(s.ad));
        cxPageControl2->addTab(w, QString::fromUtf8(s.baslik));
        if (s.bolum == Bolum::Diger) {
            digerSayfa = w;
            auto* g = new QGridLayout(w);
            auto* not_ = new QFormLayout;
            g->addLayout(not_, 0, 0, 1, 2);
            auto* vars = new QGroupBox(QStringLiteral("Varsayılan Bilgiler"), w);
            vars->setObjectName(QStringLiteral("GrpVarsayilan"));
            sayfalar[int(Bolum::Diger)] = new QFormLayout(vars);
            g->addWidget(vars, 1, 0);
            auto* odeme = new QGroupBox(QStringLiteral("Ödeme Bilgileri"), w);
            odeme->setObjectName(QStringLiteral("GrpOdeme"));
            sayfalar[int(Bolum::Odeme)] = new QFormLayout(odeme);
            g->addWidget(odeme, 1, 1);
            w->setProperty("notDuzeni", QVariant::fromValue<void*>(not_));
        } else {
            sayfalar[int(s.bolum)] = new QFormLayout(w);
        }
    }
    auto* crmForm = new QFormLayout(tsCrm);
    sayfalar[int(Bolum::Crm)] = crmForm;

    int genelSira = 0;
    for (const CariKartAlani& a : cariKartAlanlari()) {
        QWidget* parent = a.bolum == Bolum::Genel ? tsGenelBilgiler : a.bolum == Bolum::Crm ? tsCrm : cxPageControl2;
        QWidget* w = kontrolYap(a, parent);
        const QString name = QString::fromLatin1(a.kontrol);
        QWidget* satir = w;
        // the lookups and the customer-relations buttons sit beside their fields
        static const QStringList aramali{QStringLiteral("EdtKartNo"),          QStringLiteral("EdtHesapNo"),
                                         QStringLiteral("EdtBankaKodu"),       QStringLiteral("EdtSubeKodu"),
                                         QStringLiteral("EdtMusteriTemsilcisi"), QStringLiteral("EdtSatisTemsilcisi")};
        static const QStringList crmli{QStringLiteral("EdtFirmaSahib"), QStringLiteral("EdtOrtak1"), QStringLiteral("EdtOrtak2"),
                                       QStringLiteral("EdtOrtak3"), QStringLiteral("CbOrtaklikYapisi"),
                                       QStringLiteral("CbSirketYapisi")};
        if (aramali.contains(name) || crmli.contains(name)) {
            satir = new QWidget(parent);
            auto* h = new QHBoxLayout(satir);
            h->setContentsMargins(0, 0, 0, 0);
            w->setParent(satir);
            h->addWidget(w, 1);
            if (aramali.contains(name)) {
                QToolButton* b = dugme(satir, name + QStringLiteral("Button"));
                h->addWidget(b);
                const std::pair<const char*, void (TFrmYeniCari::*)()> el[] = {
                    {"EdtKartNo", &TFrmYeniCari::EdtKartNoPropertiesButtonClick},
                    {"EdtHesapNo", &TFrmYeniCari::EdtHesapNoPropertiesButtonClick},
                    {"EdtBankaKodu", &TFrmYeniCari::EdtBankaKoduPropertiesButtonClick},
                    {"EdtSubeKodu", &TFrmYeniCari::EdtSubeKoduPropertiesButtonClick},
                    {"EdtMusteriTemsilcisi", &TFrmYeniCari::EdtMusteriTemsilcisiPropertiesButtonClick},
                    {"EdtSatisTemsilcisi", &TFrmYeniCari::EdtSatisTemsilcisiPropertiesButtonClick}};
                for (auto [n, fn] : el)
                    if (name == QLatin1String(n))
                        connectGuarded(b, &QToolButton::clicked, this, [this, fn = fn] { (this->*fn)(); });
                if (name == QLatin1String("EdtBankaKodu") || name == QLatin1String("EdtSubeKodu")) {
                    auto* l = new QLabel(satir);
                    l->setObjectName(name == QLatin1String("EdtBankaKodu") ? QStringLiteral("lblBankaUnvan")
                                                                            : QStringLiteral("lblSubeUnvan"));
                    setTag(l, kTagNeverTranslate);
                    h->addWidget(l, 1);
                }
            } else {
                static const std::pair<const char*, const char*> crmDugme[] = {
                    {"EdtFirmaSahib", "BtnFirmaSahib"}, {"EdtOrtak1", "BtnOrtak1"},
                    {"EdtOrtak2", "BtnOrtak2"},         {"EdtOrtak3", "BtnOrtak3"},
                    {"CbOrtaklikYapisi", "BtnOrtakYapi"}, {"CbSirketYapisi", "BtnSirketYapi"}};
                for (auto [n, b] : crmDugme)
                    if (name == QLatin1String(n))
                        h->addWidget(dugme(satir, QString::fromLatin1(b)));
            }
        }
        const QString etiket = QString::fromUtf8(a.etiket);
        if (a.bolum == Bolum::Genel) {
            QFormLayout* f = genelSira++ < 8 ? basForm : sag;
            if (a.tur == Alan::Onay)
                f->addRow(QString(), satir);
            else
                f->addRow(etiket, satir);
        } else if (name == QLatin1String("EdtAciklama")) {
            static_cast<QFormLayout*>(digerSayfa->property("notDuzeni").value<void*>())->addRow(QStringLiteral("Not"), satir);
        } else {
            QFormLayout* f = sayfalar[int(a.bolum)];
            if (a.tur == Alan::Onay)
                f->addRow(QString(), satir);
            else
                f->addRow(etiket, satir);
        }
        if (name == QLatin1String("EdtTeslimatAdres")) {
            cxCheckBox1 = new QCheckBox(QStringLiteral("Fatura Bilgilerinden Doldur"), parent);
            cxCheckBox1->setObjectName(QStringLiteral("cxCheckBox1"));
            sayfalar[int(Bolum::Adres)]->insertRow(sayfalar[int(Bolum::Adres)]->rowCount() - 1, QString(), cxCheckBox1);
        }
    }
    btnBtnRapor = new QPushButton(QStringLiteral("RAPORLAR"), tsGenelBilgiler);
    btnBtnRapor->setObjectName(QStringLiteral("btnBtnRapor"));
    setTag(btnBtnRapor, 1);
    sag->addRow(QString(), btnBtnRapor);

    // the counts of the customer-relations tables and the buttons of the tab
    const std::tuple<QLineEdit**, const char*, const char*, QToolButton**, const char*> sayilar[] = {
        {&EdtMagazaSayisi, "EdtMagazaSayisi", "Mağaza Sayısı", &BtnMagSay, "BtnMagSay"},
        {&EdtFirmaSayisi, "EdtFirmaSayisi", "Çalıştığı Firma Sayısı", &BtnFirmaSay, "BtnFirmaSay"},
        {&EdtDistributorSayisi, "EdtDistributorSayisi", "Distribütörlük", &BtnDistriSay, "BtnDistriSay"}};
    for (auto [edit, ad, etiket, btn, btnAd] : sayilar) {
        auto* satir = new QWidget(tsCrm);
        auto* h = new QHBoxLayout(satir);
        h->setContentsMargins(0, 0, 0, 0);
        *edit = new QLineEdit(satir);
        (*edit)->setObjectName(QString::fromLatin1(ad));
        setTag(*edit, 2);   // filled by the card, never cleared with the fields
        h->addWidget(*edit, 1);
        *btn = dugme(satir, QString::fromLatin1(btnAd));
        h->addWidget(*btn);
        crmForm->addRow(QString::fromUtf8(etiket), satir);
    }
    auto* belgeler = new QHBoxLayout;
    for (auto [ptr, ad, baslik] : {std::tuple{&BtnVarlik, "BtnVarlik", "Varlıklar"}, std::tuple{&BtnTeklif, "BtnTeklif", "Teklifler"},
                                   std::tuple{&BtnSiparis, "BtnSiparis", "Siparişler"}}) {
        *ptr = new QPushButton(QString::fromUtf8(baslik), tsCrm);
        (*ptr)->setObjectName(QString::fromLatin1(ad));
        setTag(*ptr, 1);
        belgeler->addWidget(*ptr);
    }
    crmForm->addRow(QString(), static_cast<QWidget*>(nullptr));
    crmForm->addRow(belgeler);

    // the named members
    const auto bul = [this](auto*& ptr, const char* name) {
        ptr = findChild<std::remove_reference_t<decltype(*ptr)>*>(QString::fromLatin1(name));
        Q_ASSERT(ptr);
    };
    bul(EdtKartNo, "EdtKartNo");
    setTag(EdtKartNo, 1);   // the key of the update: locked in change mode
    EdtKartNo->installEventFilter(this);
    bul(EdtHesapNo, "EdtHesapNo");
    EdtHesapNo->setPlaceholderText(QStringLiteral("###.##.#####"));
    bul(EdtBankaKodu, "EdtBankaKodu");
    bul(EdtSubeKodu, "EdtSubeKodu");
    bul(EdtMusteriTemsilcisi, "EdtMusteriTemsilcisi");
    bul(EdtSatisTemsilcisi, "EdtSatisTemsilcisi");
    bul(EdtFirmaSahib, "EdtFirmaSahib");
    bul(EdtOrtak1, "EdtOrtak1");
    bul(EdtOrtak2, "EdtOrtak2");
    bul(EdtOrtak3, "EdtOrtak3");
    bul(EdtUnvan, "EdtUnvan");
    bul(EdtFaturaAdres, "EdtFaturaAdres");
    bul(EdtTeslimatAdres, "EdtTeslimatAdres");
    bul(CbKartTipi, "CbKartTipi");
    bul(CbFaturaIl, "CbFaturaIl");
    bul(CbTeslimatIl, "CbTeslimatIl");
    bul(CbFaturaUlke, "CbFaturaUlke");
    bul(CbTeslimatUlke, "CbTeslimatUlke");
    bul(cbDefaultPB, "cbDefaultPB");
    bul(CbOrtaklikYapisi, "CbOrtaklikYapisi");
    bul(CbSirketYapisi, "CbSirketYapisi");
    bul(CbAktif, "CbAktif");
    bul(cbKurFarki, "cbKurFarki");
    bul(lblBankaUnvan, "lblBankaUnvan");
    bul(lblSubeUnvan, "lblSubeUnvan");
    bul(BtnFirmaSahib, "BtnFirmaSahib");
    bul(BtnOrtak1, "BtnOrtak1");
    bul(BtnOrtak2, "BtnOrtak2");
    bul(BtnOrtak3, "BtnOrtak3");
    bul(BtnOrtakYapi, "BtnOrtakYapi");
    bul(BtnSirketYapi, "BtnSirketYapi");
    cbDefaultPB->addItems({QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")});
    setTag(btn1, 1);   // its right-click menu works in every mode

    pmRapor = new QMenu(this);
    pmRapor->setObjectName(QStringLiteral("pmRapor"));
    const std::tuple<const char*, const char*, void (TFrmYeniCari::*)()> rapor[] = {
        {"zelCariEkran1", "Özel Cari Ekranı", &TFrmYeniCari::zelCariEkran1Click},
        {"zet1", "Özet", &TFrmYeniCari::zet1Click},
        {"Ekstre1", "Ekstre", &TFrmYeniCari::Ekstre1Click},
        {"EkstreDetay1", "Ekstre(Detay)", &TFrmYeniCari::EkstreDetay1Click},
        {"SatRaporlarAylk1", "Satış/Alış Raporları(Aylık)", &TFrmYeniCari::SatRaporlarAylk1Click},
        {"CariAnalizEkran1", "Cari Analiz Ekranı Satış", &TFrmYeniCari::CariAnalizEkran1Click}};
    for (auto [ad, baslik, fn] : rapor) {
        QAction* a = pmRapor->addAction(QString::fromUtf8(baslik));
        a->setObjectName(QString::fromLatin1(ad));
        connectGuarded(a, &QAction::triggered, this, [this, fn = fn] { (this->*fn)(); });
    }
    pmTanim = new QMenu(this);
    pmTanim->setObjectName(QStringLiteral("pmTanim"));
    const std::tuple<const char*, const char*, void (TFrmYeniCari::*)()> tanim[] = {
        {"Dzenle1", "Düzenle", &TFrmYeniCari::Dzenle1Click},
        {"L1", "iL Ekle", &TFrmYeniCari::L1Click},
        {"lkeEkle1", "Ülke Ekle", &TFrmYeniCari::lkeEkle1Click}};
    for (auto [ad, baslik, fn] : tanim) {
        QAction* a = pmTanim->addAction(QString::fromUtf8(baslik));
        a->setObjectName(QString::fromLatin1(ad));
        connectGuarded(a, &QAction::triggered, this, [this, fn = fn] { (this->*fn)(); });
    }
    btn1->setContextMenuPolicy(Qt::CustomContextMenu);
    connectGuarded(btn1, &QWidget::customContextMenuRequested, this, [this] { pmTanim->popup(QCursor::pos()); });
    pmResim = new QMenu(this);
    pmResim->setObjectName(QStringLiteral("pmResim"));
    QAction* yukle = pmResim->addAction(QStringLiteral("Resim Yükle"));
    yukle->setObjectName(QStringLiteral("ResimYkle1"));
    connectGuarded(yukle, &QAction::triggered, this, [this] { ResimYkle1Click(); });
}

// ---- modes and showing -------------------------------------------------------------

void TFrmYeniCari::Gecis(Durum d)
{
    DurumDegistir(QString::fromLatin1(kelime(d)));
    Temizle(this);
    for (QLineEdit* e : {EdtMagazaSayisi, EdtFirmaSayisi, EdtDistributorSayisi}) {
        e->setReadOnly(true);
        if (d == Bos || d == Ekle)
            e->clear();
    }
    if (d == Degistir)
        findChild<QLineEdit*>(QStringLiteral("EdtKurulusTarih"))->setReadOnly(true);
    if (d == Bos || d == Ekle) {
        lblBankaUnvan->clear();
        lblSubeUnvan->clear();
        cxCheckBox1->setChecked(false);
    }
}

void TFrmYeniCari::FormShow()
{
    TFBaseHareket::FormShow();
    m_kebir = menuSession().glbKebir;
    kartyetkim = GetCariKartFiltre(QStringLiteral("kartno"));
    listeleriDoldur();
    Gecis(Bos);
    resimGoster(QString());
    if (!DefaultCariNo.isEmpty()) {
        BtnEkleClick();
        KayitOku(DefaultCariNo);
    }
    for (QLabel* l : cxGroupBox2->findChildren<QLabel*>()) {
        if (l == imgresim || l == lblBankaUnvan || l == lblSubeUnvan)
            continue;
        l->setText(QStringLiteral("  ") + l->text().trimmed());
        QFont f = l->font();
        f.setBold(false);
        l->setFont(f);
    }
    cxPageControl1->setCurrentWidget(tsGenelBilgiler);
}

void TFrmYeniCari::FormClose()
{
    TFBaseHareket::FormClose();
    if (!Dm)
        return;
    Dm->FillCariList();
    if (Tip.compare(QLatin1String("Satis"), Qt::CaseInsensitive) == 0 && satisFormu)
        satisFormu->YeniCariKod(hesapKodu());
}

QString TFrmYeniCari::hesapKodu() const
{
    return CariKartService::hesapKodu(m_kebir, EdtKartNo->text().trimmed());
}

QString TFrmYeniCari::GetCariKartFiltre(const QString& pKartName) const
{
    return Dm ? CariKartService::kartFiltresi(*Dm, m_kebir, pKartName) : QString();
}

void TFrmYeniCari::listeleriDoldur()
{
    CbKartTipi->clear();
    CbKartTipi->addItem(QString());
    SqlQuery q = Dm->DbBaglanti.query(QStringLiteral("select msTip from om_pr_mstip where kebir=:kebir and aktif=1"));
    q.bind(QStringLiteral("kebir"), m_kebir).exec();
    while (q.next())
        CbKartTipi->addItem(q.value(0).toString());
    ilListeleriDoldur();
    ulkeListeleriDoldur();
    yapiListesiDoldur(CbOrtaklikYapisi, QStringLiteral("crm_kr_ortaklikyapi"));
    yapiListesiDoldur(CbSirketYapisi, QStringLiteral("crm_kr_sirketyapi"));
}

namespace {

QStringList adlar(TDm& dm, const QString& sql)
{
    QStringList out{QString()};
    SqlQuery q = dm.DbBaglanti.query(sql);
    q.exec();
    while (q.next())
        out << q.value(0).toString();
    return out;
}

} // namespace

void TFrmYeniCari::ilListeleriDoldur()
{
    const QStringList iller = adlar(*Dm, QStringLiteral(" Select Adi From sss_kr_iltanim order by adi"));
    for (QComboBox* c : {CbFaturaIl, CbTeslimatIl}) {
        const QString metin = c->currentText();
        c->clear();
        c->addItems(iller);
        c->setCurrentIndex(-1);
        c->setEditText(metin);
    }
}

void TFrmYeniCari::ulkeListeleriDoldur()
{
    const QStringList ulkeler = adlar(*Dm, QStringLiteral(" Select Adi From sss_kr_ulketanim order by adi"));
    for (QComboBox* c : {CbFaturaUlke, CbTeslimatUlke}) {
        const QString metin = c->currentIndex() >= 0 ? c->currentText() : QString();
        c->clear();
        c->addItems(ulkeler);
        secimYap(c, metin);
    }
}

void TFrmYeniCari::yapiListesiDoldur(QComboBox* cb, const QString& tablo)
{
    const QString metin = cb->currentIndex() >= 0 ? cb->currentText() : QString();
    cb->clear();
    cb->addItems(adlar(*Dm, QStringLiteral(" select unvan from %1 order by id ").arg(sqlIdentifier(tablo))));
    secimYap(cb, metin);
}

// ---- values --------------------------------------------------------------------------

QVariantMap TFrmYeniCari::degerler() const
{
    QVariantMap out;
    for (const CariKartAlani& a : cariKartAlanlari()) {
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(a.kontrol));
        QVariant v;
        switch (a.tur) {
        case Alan::Metin:
        case Alan::Tarih:
            v = static_cast<QLineEdit*>(w)->text();
            break;
        case Alan::Memo:
            v = static_cast<QPlainTextEdit*>(w)->toPlainText();
            break;
        case Alan::Yazi:
            v = static_cast<QComboBox*>(w)->currentText();
            break;
        case Alan::Secim: {
            auto* c = static_cast<QComboBox*>(w);
            v = c->currentIndex() >= 0 ? c->currentText() : QString();
            break;
        }
        case Alan::Ondalik:
            v = static_cast<QDoubleSpinBox*>(w)->value();
            break;
        case Alan::Tamsayi:
            v = static_cast<QSpinBox*>(w)->value();
            break;
        case Alan::Onay:
            v = static_cast<QCheckBox*>(w)->isChecked() ? 1 : 0;
            break;
        }
        out.insert(QString::fromLatin1(a.kolon), v);
    }
    // an account field left blank is no account, not its mask
    if (TDm::BosHesapNo(EdtHesapNo->text().trimmed()))
        out.insert(QStringLiteral("onmhshesapno"), QString());
    out.insert(QStringLiteral("resimyolu"), ResimYolu);
    return out;
}

void TFrmYeniCari::degerleriGoster(const QVariantMap& kart)
{
    for (const CariKartAlani& a : cariKartAlanlari()) {
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(a.kontrol));
        const QVariant v = kart.value(QString::fromLatin1(a.kolon));
        switch (a.tur) {
        case Alan::Metin:
            static_cast<QLineEdit*>(w)->setText(v.toString());
            break;
        case Alan::Tarih:
            static_cast<QLineEdit*>(w)->setText(tarihMetni(v));
            break;
        case Alan::Memo:
            static_cast<QPlainTextEdit*>(w)->setPlainText(v.toString());
            break;
        case Alan::Yazi: {
            auto* c = static_cast<QComboBox*>(w);
            if (c->isEditable()) {
                c->setCurrentIndex(-1);
                c->setEditText(v.toString());
            } else {
                // the stored type is shown even when it is no longer active
                if (c->findText(v.toString(), Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
                    c->addItem(v.toString());
                secimYap(c, v.toString());
            }
            break;
        }
        case Alan::Secim:
            secimYap(static_cast<QComboBox*>(w), v.toString());
            break;
        case Alan::Ondalik:
            static_cast<QDoubleSpinBox*>(w)->setValue(v.toDouble());
            break;
        case Alan::Tamsayi:
            static_cast<QSpinBox*>(w)->setValue(v.toInt());
            break;
        case Alan::Onay:
            static_cast<QCheckBox*>(w)->setChecked(v.toInt() == 1);
            break;
        }
    }
}

void TFrmYeniCari::sayilariOku()
{
    const CrmSayilari s = servis().crmSayilari(EdtKartNo->text().trimmed());
    EdtMagazaSayisi->setText(QString::number(s.magaza));
    EdtFirmaSayisi->setText(QString::number(s.firma));
    EdtDistributorSayisi->setText(QString::number(s.distributor));
}

bool TFrmYeniCari::KayitOku(const QString& Kart_No)
{
    const std::optional<QVariantMap> kart = servis().oku(Kart_No, kartyetkim);
    if (!kart)
        return false;
    degerleriGoster(*kart);
    lblBankaUnvan->setText(Dm->GetBankaUnvanList(EdtBankaKodu->text()));
    lblSubeUnvan->setText(Dm->GetSubeUnvan(EdtBankaKodu->text(), EdtSubeKodu->text()));
    ResimYolu = kart->value(QStringLiteral("resimyolu")).toString();
    resimGoster(ResimYolu);
    sayilariOku();
    Gecis(Gozat);
    // after the mode change, which clears the tick in the empty and add modes
    cxCheckBox1->setChecked(EdtFaturaAdres->toPlainText() == EdtTeslimatAdres->toPlainText());
    return true;
}

// ---- the bar --------------------------------------------------------------------------

void TFrmYeniCari::BtnEkleClick()
{
    Gecis(Ekle);
    cxPageControl1->setCurrentWidget(tsGenelBilgiler);
    // a new card starts empty: no picture carried over from the card shown before
    ResimYolu.clear();
    resimGoster(QString());
    CariNo = servis().siradakiNo();
    m_oneri = CariKartService::kartNoMetni(CariNo);
    m_oneriHesap = CariKartService::altHesapOnerisi(m_kebir, m_oneri);
    EdtKartNo->setText(m_oneri);
    EdtKartNoExit();
    if (glbDurum != Ekle)
        return;   // the drawn number belongs to a card, which is shown
    CbAktif->setChecked(true);
    const QString bugun = fmt::dateToStr(TDm::GetSqlDate());
    for (const char* n : {"EdtHesapAcilisTarih", "EdtMutabakatTarih", "EdtKurulusTarih"})
        findChild<QLineEdit*>(QString::fromLatin1(n))->setText(bugun);
    cbKurFarki->setChecked(true);
    cbDefaultPB->setCurrentIndex(std::clamp(userPrefs().varsayilanpb, 0, 3));
    EdtUnvan->setFocus();
}

void TFrmYeniCari::BtnDegistirClick()
{
    if (glbDurum != Gozat)
        return;
    Gecis(Degistir);
    cxPageControl1->setCurrentWidget(tsGenelBilgiler);
    EdtUnvan->setFocus();
}

void TFrmYeniCari::BtnVazgecClick()
{
    Gecis(Bos);
    ResimYolu.clear();
    resimGoster(QString());
}

void TFrmYeniCari::BtnCikisClick()
{
    close();
}

void TFrmYeniCari::BtnKaydetClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    cxPageControl1->setCurrentWidget(tsGenelBilgiler);
    const QVariantMap kart = degerler();
    const auto ret = [this](const CariKartRet& r) {
        Dialogs::showMessage(r.message());
        if (!r.alan().isEmpty())
            if (auto* w = findChild<QWidget*>(r.alan()))
                w->setFocus();
    };
    try {
        CariKartService::denetle(kart);
    } catch (const CariKartRet& r) {
        ret(r);
        return;
    }
    Dm->ReConn_to_DB();
    const QString kayitYok = QStringLiteral("Kayıt Tamamlanamadı!");
    CariKartService::Kayit k;
    k.kart = kart;
    k.yeni = glbDurum == Ekle;
    if (k.yeni) {
        // the questions come before the transaction
        OnMhsHesapNoAcalim = false;
        const QString hesap = kart.value(QStringLiteral("onmhshesapno")).toString();
        if (!TDm::noktasil(hesap).trimmed().isEmpty() && !servis().altHesapVar(hesap)) {
            if (Dialogs::messageDlg(QStringLiteral("Ön Muhasebe Hesaplarında bu hesap numarası mevcut değil. Otomatik açılsın mı?"),
                                    DlgType::Confirmation, {DlgButton::Yes, DlgButton::No})
                != DlgButton::Yes) {
                Dialogs::showMessage(QStringLiteral("Ön Muhasebe Hesabı boş olamaz"));
                Dialogs::showError(kayitYok, Abort());
                return;
            }
            OnMhsHesapNoAcalim = true;
        }
        if (Dialogs::messageDlg(QStringLiteral("Varsayılan Parabirimi : ") + cbDefaultPB->currentText()
                                    + QStringLiteral(" - Devam Edilsin Mi?"),
                                DlgType::Confirmation, {DlgButton::Yes, DlgButton::No})
            != DlgButton::Yes) {
            cbDefaultPB->setFocus();
            Dialogs::showError(kayitYok, Abort());
            return;
        }
        k.altHesapAc = OnMhsHesapNoAcalim;
        k.oneriKorundu = kart.value(QStringLiteral("kartno")).toString().trimmed() == m_oneri;
        k.onerilenAltHesap = m_oneriHesap;
    }
    CariKartService::Sonuc s;
    try {
        s = servis().kaydet(k);
    } catch (const CariKartRet& r) {
        ret(r);
        return;
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showError(kayitYok, e);
        return;
    }
    const bool yeniNo = s.kartNo != kart.value(QStringLiteral("kartno")).toString().trimmed();
    EdtKartNo->setText(s.kartNo);
    EdtHesapNo->setText(s.hesapNo);
    // the right just granted admits the card in this session too
    QStringList& haklar = m_kebir == QLatin1String("120") ? Dm->SLMusteriKartYetki : Dm->SLSaticiKartYetki;
    if (!haklar.contains(hesapKodu()))
        haklar << hesapKodu();
    kartyetkim = GetCariKartFiltre(QStringLiteral("kartno"));
    EdtUnvan->setFocus();
    Gecis(Gozat);
    sayilariOku();
    if (yeniNo)
        Dialogs::showMessage(QStringLiteral("Bu numara başka bir kayıtta kullanıldığından kart %1 numarasıyla, "
                                            "%2 hesabıyla kaydedildi.")
                                 .arg(s.kartNo, s.hesapNo.isEmpty() ? QStringLiteral("ön muhasebe") : s.hesapNo));
}

void TFrmYeniCari::BtnSilClick()
{
    const QString no = EdtKartNo->text().trimmed();
    if (servis().hareketVar(no)) {
        Dialogs::showMessage(QStringLiteral("CariNo ile İşlemler Var!Silemezsiniz!"));
        return;
    }
    if (glbDurum != Gozat)
        return;
    if (Dialogs::messageDlg(QStringLiteral("Kayıtı Silmek İstediğinize Emin misiniz?"), DlgType::Confirmation,
                            {DlgButton::Yes, DlgButton::No}, QStringLiteral("Uyarı Mesajı"))
        != DlgButton::Yes)
        return;
    try {
        servis().sil(no, EdtHesapNo->text());
    } catch (const CariKartRet& r) {
        Dialogs::showMessage(r.message());
        return;
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("Kayıt Tamamlanamadı!"), e);
        return;
    }
    Gecis(Bos);
    ResimYolu.clear();
    resimGoster(QString());
}

// ---- the number field and the lookups ---------------------------------------------------

bool TFrmYeniCari::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EdtKartNo) {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && isVisible())
                guarded([this] { EdtKartNoExit(); });
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                guarded([this] { EdtKartNoExit(); });
                return true;
            }
        }
    } else if (watched == imgresim && event->type() == QEvent::MouseButtonPress) {
        guarded([this] { imgresimClick(); });
        return true;
    }
    return TFBaseHareket::eventFilter(watched, event);
}

void TFrmYeniCari::EdtKartNoExit()
{
    const QString no = EdtKartNo->text().trimmed();
    if (glbDurum != Ekle || no.isEmpty())
        return;
    EdtHesapNo->setText(CariKartService::altHesapOnerisi(m_kebir, no));
    KayitOku(no);
}

bool TFrmYeniCari::ara(const QString& alan, const QString& sql, const QString& sonuc, const QString& genislik,
                       const QString& filtre)
{
    const QString ad = objectName() + QLatin1Char('.') + alan;
    Dm->Oku_gitemindex(ad);
    Dm->ArabulDev(sql, sonuc, genislik, filtre);
    Dm->Yaz_gitemindex(ad);
    return Dm->AraOk;
}

void TFrmYeniCari::EdtKartNoPropertiesButtonClick()
{
    if (glbDurum != Ekle)
        return;
    Dm->ArabulDev(QStringLiteral("select KartNo,Unvan,Yetkili,TelNo,FaxNo,Adres,Semt,Il,mstip  From om_kr_mskart Where kebir=")
                      + sqlQuote(m_kebir) + QStringLiteral(" and ") + kartyetkim,
                  QStringLiteral("KartNo"), QStringLiteral("60,120,100,20,20,100,50,50,50"), EdtKartNo->text());
    if (!Dm->AraOk)
        return;
    EdtKartNo->setText(Dm->gvListeleReturn1);
    EdtKartNoExit();
}

void TFrmYeniCari::EdtHesapNoPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    if (ara(QStringLiteral("EdtHesapNo"),
            QStringLiteral("select hesapno,Unvan From om_kr_hesapplani where hesapno like(") + sqlQuote(m_kebir + u'%')
                + QStringLiteral(") and aktif=1"),
            QStringLiteral("hesapno"), QStringLiteral("60,120"), EdtHesapNo->text()))
        EdtHesapNo->setText(Dm->gvListeleReturn1);
}

void TFrmYeniCari::EdtBankaKoduPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    if (!ara(QStringLiteral("EdtBankaKodu"), QStringLiteral("select bankano,Unvan From om_kr_bankalar"),
             QStringLiteral("bankano;unvan"), QStringLiteral("60,120"), EdtBankaKodu->text()))
        return;
    EdtBankaKodu->setText(Dm->gvListeleReturn1);
    lblBankaUnvan->setText(Dm->gvListeleReturn2);
}

void TFrmYeniCari::EdtSubeKoduPropertiesButtonClick()
{
    if ((glbDurum != Ekle && glbDurum != Degistir) || EdtBankaKodu->text().trimmed().isEmpty())
        return;
    if (!ara(QStringLiteral("EdtSubeKodu"),
             QStringLiteral("select subeno,Unvan From om_kr_subeler where bankano=") + sqlQuote(EdtBankaKodu->text()),
             QStringLiteral("subeno;unvan"), QStringLiteral("60,120"), EdtSubeKodu->text()))
        return;
    EdtSubeKodu->setText(Dm->gvListeleReturn1);
    lblSubeUnvan->setText(Dm->gvListeleReturn2);
}

void TFrmYeniCari::EdtMusteriTemsilcisiPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    if (ara(QStringLiteral("EdtMusteriTemsilcisi"), QStringLiteral("Select unvan From om_KR_MUSTERITEMSILCI"),
            QStringLiteral("unvan"), QStringLiteral("100"), EdtMusteriTemsilcisi->text()))
        EdtMusteriTemsilcisi->setText(Dm->gvListeleReturn1);
}

void TFrmYeniCari::EdtSatisTemsilcisiPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    if (ara(QStringLiteral("EdtSatisTemsilcisi"), QStringLiteral("Select unvan From om_KR_MUSTERITEMSILCI"),
            QStringLiteral("unvan"), QStringLiteral("100"), EdtSatisTemsilcisi->text()))
        EdtSatisTemsilcisi->setText(Dm->gvListeleReturn1);
}

void TFrmYeniCari::cxCheckBox1Click()
{
    if ((glbDurum != Ekle && glbDurum != Degistir) || !cxCheckBox1->isChecked())
        return;
    EdtTeslimatAdres->setPlainText(EdtFaturaAdres->toPlainText());
    findChild<QLineEdit*>(QStringLiteral("EdtTeslimatSemt"))->setText(findChild<QLineEdit*>(QStringLiteral("EdtFaturaSemt"))->text());
    secimYap(CbTeslimatIl, CbFaturaIl->currentText());
    if (CbTeslimatIl->currentIndex() < 0)
        CbTeslimatIl->setEditText(QString());
    secimYap(CbTeslimatUlke, CbFaturaUlke->currentIndex() >= 0 ? CbFaturaUlke->currentText() : QString());
}

} // namespace talvo
