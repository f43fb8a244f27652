#include "production/UretimOzel.h"

#include "accounts/SutunSecici.h"
#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "production/UretimBelgesi.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace talvo {

TFUretimOzel::TFUretimOzel(QWidget* parent) : TFBaseRaporDialog(parent), m_mt(std::make_unique<MemTable>())
{
    setObjectName(UretimOzelService::kForm);
    setWindowTitle(QStringLiteral("URETIM OZEL"));
    BtnYazdir->hide();
    BtnDuzenle->hide();
    BtnCikis->hide();
    auto* root = new QVBoxLayout(cxGroupBox2);
    auto* filtreler = new QGroupBox(QStringLiteral("FİLTRELER"), cxGroupBox2);
    auto* g = new QGridLayout(filtreler);
    root->addWidget(filtreler);
    int satir = 0;
    const auto kutu = [&](const char* ad, const QString& baslik) {
        auto* c = new QCheckBox(baslik, filtreler);
        c->setObjectName(QLatin1String(ad));
        g->addWidget(c, satir, 0);
        return c;
    };
    const auto edit = [&](const char* ad, int sutun) {
        auto* e = new QLineEdit(filtreler);
        e->setObjectName(QLatin1String(ad));
        g->addWidget(e, satir, sutun);
        return e;
    };
    const auto liste = [&](const char* ad) {
        auto* c = new CheckCombo(filtreler);
        c->setObjectName(QLatin1String(ad));
        g->addWidget(c, satir, 1, 1, 2);
        return c;
    };
    chtarih = kutu("chtarih", QStringLiteral("Tarih"));
    DTarih1 = edit("DTarih1", 1);
    Dtarih2 = edit("Dtarih2", 2);
    ++satir;
    chbPlanTarih = kutu("chbPlanTarih", QStringLiteral("Planlanan Tarih"));
    EdtPlan1 = edit("EdtPlan1", 1);
    EdtPlan2 = edit("EdtPlan2", 2);
    ++satir;
    ChCins = kutu("ChCins", QStringLiteral("Cins"));
    EdtCins = edit("EdtCins", 1);
    ++satir;
    ChIstasyon = kutu("ChIstasyon", QStringLiteral("IstasyonKod"));
    CIstasyonKod = liste("CIstasyonKod");
    ++satir;
    ChFasoncu = kutu("ChFasoncu", QStringLiteral("Fasoncu"));
    EdtFasoncu = edit("EdtFasoncu", 1);
    ++satir;
    ChModelKod = kutu("ChModelKod", QStringLiteral("ModelKod"));
    EdtModelKod = edit("EdtModelKod", 1);
    ++satir;
    ChStokKod = kutu("ChStokKod", QStringLiteral("StokKod"));
    EdtStokKod = edit("EdtStokKod", 1);
    ++satir;
    for (int i = 0; i < 5; ++i, ++satir) {
        chbOk[i] = kutu(QStringLiteral("chbOk%1").arg(i + 1).toLatin1().constData(), QStringLiteral("Özel Kod %1").arg(i + 1));
        CbOk[i] = liste(QStringLiteral("CbOk%1").arg(i + 1).toLatin1().constData());
    }
    ChbTema = kutu("ChbTema", QStringLiteral("Tema"));
    CbTema = liste("CbTema");
    ++satir;
    ChbSezon = kutu("ChbSezon", QStringLiteral("Sezon"));
    CbSezon = liste("CbSezon");
    ++satir;
    Chbkategori = kutu("Chbkategori", QStringLiteral("Kategori"));
    CbKategori = liste("CbKategori");
    ++satir;
    chbModelBazli = kutu("chbModelBazli", QStringLiteral("Model Bazlı"));
    chb_DegerAlanlari = new QCheckBox(QStringLiteral("Fiyat Alanlarını Göster"), filtreler);
    chb_DegerAlanlari->setObjectName(QStringLiteral("chb_DegerAlanlari"));
    g->addWidget(chb_DegerAlanlari, satir, 1);

    auto* dugmeler = new QHBoxLayout;
    const auto dugme = [&](const char* ad, const QString& t) {
        auto* b = new QPushButton(t, cxGroupBox2);
        b->setObjectName(QLatin1String(ad));
        dugmeler->addWidget(b);
        return b;
    };
    BtnYenile = dugme("BtnYenile", QStringLiteral("Yenile"));
    btn1 = dugme("btn1", QStringLiteral("Excel"));
    BtnClose = dugme("BtnClose", QStringLiteral("Çıkış"));
    cbGorunen = new QComboBox(cxGroupBox2);
    cbGorunen->setObjectName(QStringLiteral("cbGorunen"));
    cbGorunmeyen = new QComboBox(cxGroupBox2);
    cbGorunmeyen->setObjectName(QStringLiteral("cbGorunmeyen"));
    dugmeler->addWidget(cbGorunen);
    cxButton1 = dugme("cxButton1", QStringLiteral(">>>"));
    cxButton2 = dugme("cxButton2", QStringLiteral("<<<"));
    dugmeler->addWidget(cbGorunmeyen);
    root->addLayout(dugmeler);

    mt = m_mt.get();
    for (const QString& f : UretimOzelService::alanlar())
        mt->addField(f, QMetaType(QMetaType::QVariant));
    dbgTW = new GridView(cxGroupBox2, QStringLiteral("dbgTW"));
    const QList<QPair<const char*, const char*>> kolonlar{
        {"Tarih", "Tarih"},           {"PlanlananTarih", "Planlanan Tarih"}, {"KokuENo", "KokuENo"},
        {"UETarih", "UETarih"},       {"FasoncuKod", "Fasoncu"},            {"IstasyonNo", "IstasyonKod"},
        {"Aciklama", "Açıklama"},     {"HareketNo", "HareketNo"},           {"SiraNo", "SiraNo"},
        {"CinsKod", "CinsKod"},       {"ModelKod", "ModelKod"},             {"StokKod", "StokKod"},
        {"StokUnvan", "StokUnvan"},   {"Istasyon2", "Istasyon2"},           {"Miktar", "Miktar"},
        {"NitelikVeri1", "NitelikVeri1"}, {"NitelikVeri2", "NitelikVeri2"}, {"NitelikVeri3", "NitelikVeri3"},
        {"NitelikVeri4", "NitelikVeri4"}, {"NitelikVeri5", "NitelikVeri5"}, {"Ok1", "Ok1"},
        {"Ok2", "Ok2"},               {"Ok3", "Ok3"},                       {"Ok4", "Ok4"},
        {"Ok5", "Ok5"},               {"Rpt", "Rpt"},                       {"Tema", "Tema"},
        {"Sezon", "Sezon"},           {"Kategori", "Kategori"},             {"Bf", "Bf"},
        {"Pb", "Pb"},                 {"Tutar", "Tutar"},                   {"Resim", "Resim"}};
    for (const auto& [alan, baslik] : kolonlar)
        dbgTW->addColumn(QStringLiteral("dbgTW") + QLatin1String(alan), QLatin1String(alan), QString::fromUtf8(baslik), 80);
    for (const char* f : {"Miktar", "Bf", "Tutar"})
        dbgTW->columnByField(QLatin1String(f))->setDisplayFormat(QStringLiteral("###,##0.00"));
    for (const char* f : {"Tarih", "PlanlananTarih", "UETarih"})
        dbgTW->columnByField(QLatin1String(f))->setDisplayFormat(QStringLiteral("dd.mm.yyyy"));
    dbgTW->columnByField(QStringLiteral("Resim"))->setVisible(false);
    dbgTW->columnByField(QStringLiteral("Miktar"))->setFooterSum(true);
    // amounts of different currencies are never added as they stand
    dbgTW->columnByField(QStringLiteral("Tutar"))->setFooterSum(true);
    dbgTW->columnByField(QStringLiteral("Tutar"))->setFooterSumPer(QStringLiteral("Pb"));
    dbgTW->setTable(mt);
    dbgTW->setEditable(false);
    dbgTW->setInsertAllowed(false);
    dbgTW->setDeleteAllowed(false);
    root->addWidget(dbgTW, 1);
    auto* kartlar = new QAction(QStringLiteral("Üretim Emri"), dbgTW);
    kartlar->setObjectName(QStringLiteral("KartUretimEmri"));
    auto* istasyon = new QAction(QStringLiteral("İstasyon"), dbgTW);
    istasyon->setObjectName(QStringLiteral("KartIstasyon"));
    dbgTW->setContextMenuPolicy(Qt::ActionsContextMenu);
    dbgTW->addAction(kartlar);
    dbgTW->addAction(istasyon);

    for (QCheckBox* c : findChildren<QCheckBox*>())
        if (c != chbModelBazli && c != chb_DegerAlanlari)
            connectGuarded(c, &QCheckBox::clicked, this, [this] { chtarihClick(); });
    connectGuarded(chb_DegerAlanlari, &QCheckBox::clicked, this, [this] { DegerAlanlari(); });
    connectGuarded(BtnYenile, &QPushButton::clicked, this, [this] { BtnYenileClick(); });
    connectGuarded(btn1, &QPushButton::clicked, this, [this] {
        const QString dosya = btn1Click();
        if (!dosya.isEmpty())
            TFOnizleme::dosyaAcici()(dosya);
    });
    connectGuarded(BtnClose, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] {
        sutunTasi(dbgTW, cbGorunen, cbGorunmeyen, UretimOzelService::kForm, false, QStringLiteral("Kayıt Tamamlanamadı!"));
    });
    connectGuarded(cxButton2, &QPushButton::clicked, this, [this] {
        sutunTasi(dbgTW, cbGorunen, cbGorunmeyen, UretimOzelService::kForm, true, QStringLiteral("Kayıt Tamamlanamadı!"));
    });
    connectGuarded(kartlar, &QAction::triggered, this, [this] { UretimEmriAc(); });
    connectGuarded(istasyon, &QAction::triggered, this, [this] { IstasyonAc(); });
    chtarihClick();
    DegerAlanlari();
}

TFUretimOzel::~TFUretimOzel()
{
    dbgTW->setTable(nullptr);
    if (Screens::instance(QStringLiteral("TFUretimOzel")) == this)
        Screens::setInstance(QStringLiteral("TFUretimOzel"), nullptr);
}

void TFUretimOzel::FormShow()
{
    TFBaseRaporDialog::FormShow();
    Screens::setInstance(QStringLiteral("TFUretimOzel"), this);
    const auto doldur = [](CheckCombo* c, const QString& sql) {
        c->clearEntries();
        SqlQuery q = Dm->DbBaglanti.query(sql);
        q.exec();
        while (q.next())
            c->addEntry(q.value(0).toString().trimmed(), q.value(0).toString().trimmed());
    };
    CIstasyonKod->clearEntries();
    CIstasyonKod->addEntry(QStringLiteral("Uretim Emri"), QStringLiteral("Uretim Emri"));
    SqlQuery q = Dm->DbBaglanti.query(QStringLiteral("Select Distinct istasyon From tek_pr_istasyon Order By istasyon"));
    q.exec();
    while (q.next())
        CIstasyonKod->addEntry(q.value(0).toString().trimmed(), q.value(0).toString().trimmed());
    for (int i = 0; i < 5; ++i)
        doldur(CbOk[i], QStringLiteral("Select deger From sss_pr_ozelkod Where okno=%1 Order By deger").arg(i + 1));
    doldur(CbTema, QStringLiteral("Select unvan From sss_pr_tema Order By unvan"));
    doldur(CbSezon, QStringLiteral("Select unvan From sss_pr_sezon Order By unvan"));
    doldur(CbKategori, QStringLiteral("Select unvan From sss_pr_kategori Order By unvan"));
    Dm->LoadGrid(QString(), QStringLiteral("UretimOzel"), this, dbgTW);
    QStringList sutunlar;
    for (GridColumn* c : dbgTW->columns())
        sutunlar << c->objectName();
    guarded([&] { uretim::sutunlariHazirla(*Dm, UretimOzelService::kForm, sutunlar, Dm->glbKullaniciAdi); });
    sutunSeciciDoldur(dbgTW, cbGorunen, cbGorunmeyen, UretimOzelService::kForm);
    DegerAlanlari();
}

void TFUretimOzel::FormClose()
{
    TFBaseRaporDialog::FormClose();
    guarded([this] { Dm->SaveGrid(QString(), QStringLiteral("UretimOzel"), dbgTW); });
}

void TFUretimOzel::chtarihClick()
{
    const QList<QPair<QCheckBox*, QList<QWidget*>>> eslesme{
        {chtarih, {DTarih1, Dtarih2}}, {chbPlanTarih, {EdtPlan1, EdtPlan2}}, {ChCins, {EdtCins}},
        {ChIstasyon, {CIstasyonKod}},  {ChFasoncu, {EdtFasoncu}},           {ChModelKod, {EdtModelKod}},
        {ChStokKod, {EdtStokKod}},     {ChbTema, {CbTema}},                 {ChbSezon, {CbSezon}},
        {Chbkategori, {CbKategori}}};
    for (const auto& [kutu, kontroller] : eslesme)
        for (QWidget* w : kontroller)
            w->setEnabled(kutu->isChecked());
    for (int i = 0; i < 5; ++i)
        CbOk[i]->setEnabled(chbOk[i]->isChecked());
}

void TFUretimOzel::DegerAlanlari()
{
    for (const char* f : {"Bf", "Pb", "Tutar"})
        if (GridColumn* c = dbgTW->columnByField(QLatin1String(f)))
            c->setVisible(chb_DegerAlanlari->isChecked());
}

std::optional<UretimOzelFiltresi> TFUretimOzel::filtre()
{
    UretimOzelFiltresi f;
    const auto aralik = [](QLineEdit* a, QLineEdit* b) -> std::optional<QPair<QDate, QDate>> {
        try {
            return qMakePair(fmt::strToDate(a->text()), fmt::strToDate(b->text()));
        } catch (const ConvertError& e) {
            Dialogs::showMessage(e.message());
            return std::nullopt;
        }
    };
    if (chtarih->isChecked() && !(f.tarih = aralik(DTarih1, Dtarih2)))
        return std::nullopt;
    if (chbPlanTarih->isChecked() && !(f.planlanan = aralik(EdtPlan1, EdtPlan2)))
        return std::nullopt;
    const auto metin = [](QCheckBox* c, QLineEdit* e) {
        return c->isChecked() ? std::optional<QString>(e->text().trimmed()) : std::nullopt;
    };
    f.cins = metin(ChCins, EdtCins);
    f.fasoncu = metin(ChFasoncu, EdtFasoncu);
    f.model = metin(ChModelKod, EdtModelKod);
    f.stok = metin(ChStokKod, EdtStokKod);
    if (ChIstasyon->isChecked())
        f.istasyonlar = CIstasyonKod->checkedCodes();
    for (int i = 0; i < 5; ++i)
        if (chbOk[i]->isChecked())
            f.ozelKodlar[i] = CbOk[i]->checkedCodes();
    if (ChbTema->isChecked())
        f.tema = CbTema->checkedCodes();
    if (ChbSezon->isChecked())
        f.sezon = CbSezon->checkedCodes();
    if (Chbkategori->isChecked())
        f.kategori = CbKategori->checkedCodes();
    f.modelBazli = chbModelBazli->isChecked();
    return f;
}

void TFUretimOzel::BtnYenileClick()
{
    const std::optional<UretimOzelFiltresi> f = filtre();
    if (!f) {
        mt->clear();
        return;
    }
    dbgTW->columnByField(QStringLiteral("StokKod"))->setVisible(!f->modelBazli);
    dbgTW->columnByField(QStringLiteral("StokUnvan"))->setCaption(f->modelBazli ? QStringLiteral("ModelUnvan")
                                                                                  : QStringLiteral("StokUnvan"));
    DegerAlanlari();
    UretimOzelService(*Dm).yenile(*f, *mt);
    yenilendi = true;
}

QString TFUretimOzel::btn1Click()
{
    if (!yenilendi || mt->rowCount() == 0) {
        Dialogs::showMessage(QStringLiteral("Önce Yenile ile listeyi alınız."));
        return QString();
    }
    return UretimOzelService::excel(*mt, Dm->VeriYolu + QStringLiteral("UretimOzel.xlsx"));
}

void TFUretimOzel::UretimEmriAc()
{
    const int row = dbgTW->currentRow();
    if (!yenilendi || row < 0) {
        Dialogs::showMessage(QStringLiteral("Önce Yenile ile listeyi alınız."));
        return;
    }
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, 132200)) {
        Dialogs::showMessage(QStringLiteral("Üretim Emri Ekranına Yetkiniz Bulunmamaktadır."));
        return;
    }
    QWidget* w = Screens::create(QStringLiteral("TFrmUretimEmri"));
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Üretim Emri")));
        return;
    }
    const auto sil = qScopeGuard([w] { delete w; });
    w->setProperty("DefaultHareketNo", mt->value(row, QStringLiteral("KokuENo")).toString());
    w->setProperty("Tag", 132200);
    if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
}

void TFUretimOzel::IstasyonAc()
{
    const int row = dbgTW->currentRow();
    if (!yenilendi || row < 0) {
        Dialogs::showMessage(QStringLiteral("Önce Yenile ile listeyi alınız."));
        return;
    }
    // an order row has no station movement behind it
    if (mt->value(row, QStringLiteral("FasoncuKod")).toString() == QLatin1String("YONETIM"))
        return;
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, 132500)) {
        Dialogs::showMessage(QStringLiteral("İstasyon Fiyatlı Ekranına Yetkiniz Bulunmamaktadır."));
        return;
    }
    QWidget* w = Screens::create(QStringLiteral("TFrmIstasyonFiyatli"));
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("İstasyon Fiyatlı")));
        return;
    }
    const auto sil = qScopeGuard([w] { delete w; });
    w->setProperty("DefaultHareketNo", mt->value(row, QStringLiteral("HareketNo")).toString());
    w->setProperty("Tag", 132500);
    if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
}

} // namespace talvo
