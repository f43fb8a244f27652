#include "store_terminal/UrunEkle.h"

#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "stock/movements/StokSatirAlicisi.h"
#include "store_terminal/Dm.h"
#include "store_terminal/StokFiyat.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace kaspo {

namespace {

std::optional<UrunEkleKarti> sonKart(talvo::SqlQuery& q)
{
    std::optional<UrunEkleKarti> k;
    while (q.next())
        k = UrunEkleKarti{q.str(QStringLiteral("modelkod")).trimmed(), q.str(QStringLiteral("barkod")).trimmed(),
                          q.str(QStringLiteral("stokkod")).trimmed(), q.str(QStringLiteral("seriadet")).trimmed()};
    return k;
}

} // namespace

std::optional<UrunEkleKarti> urunEkleBarkodKarti(TDm& dm, const QString& barkod)
{
    talvo::SqlQuery q = dm.DbBaglanti.query(
        QStringLiteral(" select modelkod,barkod,stokkod,seriadet from sss_kr_stokkart where barkod=:barkod "));
    q.bind(QStringLiteral("barkod"), barkod.trimmed()).exec();
    return sonKart(q);
}

QList<UrunEkleRengi> urunEkleRenkleri(TDm& dm, const QString& modelKod)
{
    talvo::SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
        " select sk.barkod,sk.nitelikveri1 as renk,sk.stokkod,  sum(se.girenmiktar-se.cikanmiktar) as stok "
        " from sss_kr_stokkart sk,sss_v_stokmiktar se  where sk.stokkod=se.stokkod and sk.modelkod=:modelkod "
        " and sk.aktif=1  group by sk.barkod,sk.nitelikveri1,sk.stokkod  order by sk.nitelikveri1 "));
    q.bind(QStringLiteral("modelkod"), modelKod).exec();
    QList<UrunEkleRengi> r;
    while (q.next())
        r.append({q.value(0).toString().trimmed(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed(),
                  q.value(3).toDouble()});
    return r;
}

std::optional<UrunEkleKarti> urunEkleRenkKarti(TDm& dm, const QString& modelKod, const QString& renk)
{
    talvo::SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
        " select modelkod,barkod,stokkod,seriadet from sss_kr_stokkart  where modelkod=:modelkod and nitelikveri1=:renk "));
    q.bind(QStringLiteral("modelkod"), modelKod).bind(QStringLiteral("renk"), renk).exec();
    return sonKart(q);
}

TFUrunEkle::TFUrunEkle(QWidget* parent)
    : TFBaseForm(parent), m_mt2(std::make_unique<talvo::MemTable>()), m_mt(std::make_unique<talvo::MemTable>())
{
    setObjectName(QStringLiteral("FUrunEkle"));
    setWindowTitle(QStringLiteral("Ürün Ekle"));
    auto* root = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    const auto edit = [&](const char* ad) {
        auto* e = new QLineEdit(cxGroupBox1);
        e->setObjectName(QLatin1String(ad));
        ust->addWidget(e, 1);
        return e;
    };
    const auto buton = [&](const char* ad, const QString& yazi) {
        auto* b = new QPushButton(yazi, cxGroupBox1);
        b->setObjectName(QLatin1String(ad));
        b->setAutoDefault(false);
        ust->addWidget(b);
        return b;
    };
    EdtBarkod = edit("EdtBarkod");
    EdtFiyat = edit("EdtFiyat");
    BtnEkle = buton("BtnEkle", QStringLiteral("Ekle"));
    BtnOK = buton("BtnOK", QStringLiteral("OK"));
    BtnCikis = buton("BtnCikis", QStringLiteral("Çıkış"));
    root->addLayout(ust);

    const QMetaType sayi(QMetaType::Double);
    mt2 = m_mt2.get();
    mt2->addField(QStringLiteral("Onay"), QMetaType(QMetaType::Bool));
    mt2->addField(QStringLiteral("Renk"));
    mt2->addField(QStringLiteral("Mevcut"), sayi, QStringLiteral("###,##0.00"));
    mt2->addField(QStringLiteral("Miktar"), sayi, QStringLiteral("###,##0"));
    mt = m_mt.get();
    mt->addField(QStringLiteral("BarkodNo"));
    mt->addField(QStringLiteral("Miktar"), sayi);
    mt->addField(QStringLiteral("Fiyat"), sayi);
    mt->addField(QStringLiteral("StokKod"));
    mt->addField(QStringLiteral("ModelKod"));

    dbgRenk = new talvo::GridView(cxGroupBox1, QStringLiteral("dbgRenk"));
    for (const char* alan : {"Onay", "Renk", "Mevcut", "Miktar"})
        dbgRenk->addColumn(QStringLiteral("dbgRenk") + QLatin1String(alan), QLatin1String(alan), QLatin1String(alan), 90)
            ->setReadOnly(QLatin1String(alan) == QLatin1String("Renk") || QLatin1String(alan) == QLatin1String("Mevcut"));
    dbgRenk->setTable(mt2);
    dbgRenk->setEditable(true);
    dbgRenk->setInsertAllowed(false);
    dbgRenk->setDeleteAllowed(false);
    root->addWidget(dbgRenk, 1);
    dbgTV = new talvo::GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    for (const char* alan : {"BarkodNo", "StokKod", "Miktar", "Fiyat"})
        dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(alan), QLatin1String(alan), QLatin1String(alan), 100);
    dbgTV->setTable(mt);
    dbgTV->setEditable(false);
    root->addWidget(dbgTV, 1);

    talvo::connectGuarded(EdtBarkod, &QLineEdit::returnPressed, this, [this] { EdtBarkodEnter(); });
    talvo::connectGuarded(BtnEkle, &QPushButton::clicked, this, [this] { BtnEkleClick(); });
    talvo::connectGuarded(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    talvo::connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { reject(); });
    talvo::connectGuarded(dbgRenk, &talvo::GridView::rowDoubleClicked, this, [this](int row) { dbgRenkDblClick(row); });
}

TFUrunEkle::~TFUrunEkle()
{
    dbgRenk->setTable(nullptr);
    dbgTV->setTable(nullptr);
}

void TFUrunEkle::FormShow()
{
    TFBaseForm::FormShow();
    mt->clear();
    EdtBarkod->setFocus();
}

void TFUrunEkle::EdtBarkodEnter()
{
    const std::optional<UrunEkleKarti> kart = urunEkleBarkodKarti(*Dm, EdtBarkod->text());
    ModelKod = kart ? kart->modelKod : QString();
    SeriAdet = kart ? kart->seriAdet : QString();
    const QList<UrunEkleRengi> renkler = urunEkleRenkleri(*Dm, ModelKod);
    mt2->clear();
    mt2->beginUpdate();
    for (const UrunEkleRengi& r : renkler) {
        mt2->appendRow(QVariantList{false, r.renk, r.stok, 1.0});
        StokKod = r.stokKod;
    }
    mt2->endUpdate();
    EdtFiyat->setText(talvo::fmt::floatToStr(StokKodFiyat(*Dm, StokKod, Pb)));
    EdtBarkod->clear();
}

void TFUrunEkle::BtnEkleClick()
{
    if (!dbgRenk->postRow())
        return;
    double fiyat = 0;
    if (!talvo::fmt::tryStrToFloat(EdtFiyat->text(), &fiyat)) {
        talvo::Dialogs::showMessage(QStringLiteral("Fiyat Giriniz!"));
        EdtFiyat->setFocus();
        return;
    }
    const bool seri = Seri.trimmed() == QLatin1String("1");
    for (int r = 0; r < mt2->rowCount(); ++r) {
        if (!mt2->value(r, QStringLiteral("Onay")).toBool())
            continue;
        const double miktar = mt2->value(r, QStringLiteral("Miktar")).toDouble();
        const std::optional<UrunEkleKarti> kart =
            urunEkleRenkKarti(*Dm, ModelKod, mt2->value(r, QStringLiteral("Renk")).toString());
        // less than one piece is not taken, as in the pickers
        if (kart && miktar >= 1)
            mt->appendRow(QVariantList{kart->barkod, seri ? miktar * SeriAdet.toDouble() : miktar, fiyat, kart->stokKod,
                                       kart->modelKod});
        mt2->setValue(r, QStringLiteral("Onay"), false);
    }
    EdtBarkod->setFocus();
}

void TFUrunEkle::dbgRenkDblClick(int row)
{
    if (row < 0 || row >= mt2->rowCount())
        return;
    const std::optional<UrunEkleKarti> kart =
        urunEkleRenkKarti(*Dm, ModelKod, mt2->value(row, QStringLiteral("Renk")).toString());
    if (!kart)
        return;
    TFDepoMevcut f(this);
    f.StokKod = kart->stokKod;
    f.Tip = QStringLiteral("UrunEkle");
    f.Cagiran = this;
    f.showMaximized();
    f.exec();
}

void TFUrunEkle::BtnOKClick()
{
    if (mt->rowCount() > 0 && Alici && Tip.trimmed().compare(QLatin1String("Satis"), Qt::CaseInsensitive) == 0) {
        const QVariant depo = Alici->cagiranDegeri(QStringLiteral("DepoKod"));
        for (int r = 0; r < mt->rowCount(); ++r) {
            const QString stok = mt->value(r, QStringLiteral("StokKod")).toString();
            const double fiyat = mt->value(r, QStringLiteral("Fiyat")).toDouble();
            if (!Alici->satirBaslat())
                return;
            const QScopedValueRollback sessiz(Alici->autoEdit(), true);
            const auto yaz = [&](const char* alan, const QVariant& v) { Alici->alanYaz(QLatin1String(alan), v); };
            const int sira = Alici->sonSiraNo() + 1;
            Alici->setSonSiraNo(sira);
            yaz("SiraNo", sira);
            yaz("BarkodNo", mt->value(r, QStringLiteral("BarkodNo")));
            yaz("StokKod", stok);
            yaz("Unvan", Dm->GetStokKodUnvanList(stok));
            yaz("ModelKod", mt->value(r, QStringLiteral("ModelKod")));
            yaz("SiparisNo", 0);
            yaz("ParaBirimi", Pb);
            yaz("Miktar", mt->value(r, QStringLiteral("Miktar")));
            yaz("ListeFiyat", fiyat);
            for (const char* alan : {"IskTutar", "Iskonto", "BirimFiyat"})
                yaz(alan, 0.0);
            yaz("KdvOran", Alici->cagiranDegeri(QStringLiteral("StokKodKdv"), stok).toDouble());
            yaz("BCode", fiyat);
            yaz("DepoKod", depo);
            if (!Alici->satirKaydet())
                return;
        }
    }
    accept();
}

} // namespace kaspo
