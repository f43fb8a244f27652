#include "stock/movements/NakilFiyatli.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "products/FiyatListesiSecim.h"
#include "shell/MenuService.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QToolButton>

namespace talvo {

namespace {

const QString kIade = QStringLiteral("iade");
const QString kFaturaYetkisiz = QStringLiteral("Fatura Nakil Ekranına Yetkiniz Bulunmamaktadır.");
const QString kDegistirilemez = QStringLiteral("Faturalanmış Hareketler Değiştirilemez!");

QToolButton* dugme(QWidget* parent, const char* ad, const QString& metin)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(ad));
    b->setText(metin);
    return b;
}

} // namespace

QStringList NakilFiyatliKancasi::ekBaslikKolonlari() const
{
    return NakilKancasi::ekBaslikKolonlari() << kIade;
}

void NakilFiyatliKancasi::satirYazildi(TDm& dm, const StokBelgesi& b, const StokSatiri& s)
{
    // the document currency is repeated on every line
    dm.DbWrite.exec(QStringLiteral("Update %1 Set parabirimi=:pb Where hareketno=:hareketno and sirano=:sirano")
                        .arg(QLatin1String(m_fTur.detTablo)),
                    {{QStringLiteral("pb"), b.paraBirimi},
                     {QStringLiteral("hareketno"), b.hareketNo},
                     {QStringLiteral("sirano"), s.siraNo}});
}

const StokBelgeTuru& nakilFiyatliTuru()
{
    return *stokBelgeTuruSinif(QStringLiteral("TFNakilFiyatli"));
}

std::function<void(QDialog&)>& TFNakilFiyatli::modalGoster()
{
    static std::function<void(QDialog&)> f = [](QDialog& d) { d.exec(); };
    return f;
}

TFNakilFiyatli::TFNakilFiyatli(QWidget* parent) : TFrmNakil(nakilFiyatliTuru(), parent), m_fKanca(nakilFiyatliTuru())
{
    QWidget* ust = EdtgeldigiDepo->parentWidget();
    chbIade = new QCheckBox(QStringLiteral("İade"), ust);
    chbIade->setObjectName(QStringLiteral("chbIade"));
    BtnFatura = dugme(ust, "BtnFatura", QStringLiteral("Fatura"));
    BtnFiyatListesi = dugme(ust, "BtnFiyatListesi", QStringLiteral("Fiyat Listesi"));
    BtnCari = dugme(ust, "BtnCari", QStringLiteral("Cari"));
    if (auto* g = qobject_cast<QGridLayout*>(ust->layout())) {
        g->addWidget(chbIade, 3, 7);
        g->addWidget(BtnFatura, 0, 8);
        g->addWidget(BtnFiyatListesi, 1, 8);
        g->addWidget(BtnCari, 2, 8);
    }
    GridColumn* bf = dbgTV->addColumn(QStringLiteral("dbgTVBirimFiyat"), QStringLiteral("BirimFiyat"), QStringLiteral("Bf"), 80);
    bf->setDisplayFormat(QStringLiteral("###,##0.00"));
    GridColumn* tutar = dbgTV->addColumn(QStringLiteral("dbgTVTutar"), QStringLiteral("Tutar"), QStringLiteral("Tutar"), 90);
    tutar->setDisplayFormat(QStringLiteral("###,##0.00"));
    tutar->setReadOnly(true);
    tutar->setFooterSum(true);
    mt->setDisplayFormat(QStringLiteral("BirimFiyat"), QStringLiteral("###,##0.00"));
    mt->setDisplayFormat(QStringLiteral("Tutar"), QStringLiteral("###,##0.00"));
    const int miktar = mt->fieldIndex(QStringLiteral("Miktar"));
    const int fiyat = mt->fieldIndex(QStringLiteral("BirimFiyat"));
    connectGuarded(mt, &MemTable::valueChanged, this, [this, miktar, fiyat](int row, int field) {
        if (AutoEdit || (field != miktar && field != fiyat))
            return;
        mt->setValue(row, QStringLiteral("Tutar"), mt->value(row, miktar).toDouble() * mt->value(row, fiyat).toDouble());
    });
    connectGuarded(BtnFatura, &QToolButton::clicked, this, [this] { BtnFaturaClick(); });
    connectGuarded(BtnFiyatListesi, &QToolButton::clicked, this, [this] { BtnFiyatListesiClick(); });
    EdtCariNo->installEventFilter(this);
    resimGoster();
}

bool TFNakilFiyatli::eventFilter(QObject* watched, QEvent* event)
{
    // a double click on the account in browse mode opens the account hub
    if (watched == EdtCariNo && event->type() == QEvent::MouseButtonDblClick && glbDurum == Gozat) {
        guarded([this] {
            const QString cari = EdtCariNo->text().trimmed();
            if (cari.isEmpty())
                return;
            // the opener asks for right 184100 and says so without it
            if (!Screens::runAction(QStringLiteral("OzelCariEkraniAc"),
                                    {{QStringLiteral("CariNo"), cari}, {QStringLiteral("Tag"), 184100},
                                     {QStringLiteral("oc"), true}}))
                Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Özel Cari Ekranı")));
        });
        return true;
    }
    return TFrmNakil::eventFilter(watched, event);
}

void TFNakilFiyatli::resimGoster()
{
    const bool faturali = Link_FaturaSistemNo >= 1;
    const QString yol = (Dm ? Dm->ExeYolu : QString()) +
                        (faturali ? QStringLiteral("Picture/ok.bmp") : QStringLiteral("Picture/close.bmp"));
    BtnCari->setIcon(QIcon(yol));
    BtnCari->setProperty("faturali", faturali);
}

void TFNakilFiyatli::BtnEkleClick()
{
    TFrmNakil::BtnEkleClick();
    chbIade->setChecked(false);
    Link_FaturaSistemNo = 0;
    resimGoster();
}

void TFNakilFiyatli::BtnDegistirClick()
{
    if (glbDurum == Gozat && FaturaKayitliMi() > 0) {
        Dialogs::showMessage(NakilOnay == 1 && NakilKancasi::onayAcik(*Dm) ? NakilKancasi::kOnayliMesaj
                                                                            : kDegistirilemez);
        return;
    }
    TFrmNakil::BtnDegistirClick();
}

void TFNakilFiyatli::BtnSilClick()
{
    if (glbDurum == Gozat && FaturaKayitliMi() > 0) {
        Dialogs::showMessage(kDegistirilemez);
        return;
    }
    TFrmNakil::BtnSilClick();
}

bool TFNakilFiyatli::EdtGittigiDepoExit()
{
    if (!TFrmNakil::EdtGittigiDepoExit())
        return false;
    if (AutoEdit || (glbDurum != Ekle && glbDurum != Degistir) || EdtGittigiDepo->text().trimmed().isEmpty())
        return true;
    // the transfer is billed to the target warehouse's account by default
    const QString cari = Dm->DbBaglanti
                             .scalar(QStringLiteral("Select carino From sss_kr_depo Where depokod=:depokod"),
                                     {{QStringLiteral("depokod"), EdtGittigiDepo->text().trimmed()}})
                             .toString()
                             .trimmed();
    EdtCariNo->setText(cari);
    if (cari.isEmpty())
        EdtcariUnvan->clear();
    else
        EdtCariNoExit();
    return true;
}

bool TFNakilFiyatli::kayitHazirla(StokBelgesi& b)
{
    if (chb_ParaBirimi->currentText().trimmed().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("ParaBirimi Boş Olamaz!"));
        chb_ParaBirimi->setFocus();
        return false;
    }
    if (!TFrmNakil::kayitHazirla(b))
        return false;
    b.ekBaslik.insert(kIade, chbIade->isChecked() ? 1 : 0);
    return true;
}

void TFNakilFiyatli::yuklendi(const StokBelgesi& b)
{
    TFrmNakil::yuklendi(b);
    chbIade->setChecked(b.ekBaslik.value(kIade).toInt() == 1);
    Link_FaturaSistemNo = b.linkFatura;
    resimGoster();
}

void TFNakilFiyatli::BtnFaturaClick()
{
    if (glbDurum != Gozat || Edthareketno->text().trimmed().isEmpty())
        return;
    const qint64 fatura = FaturaKayitliMi();
    const int yetki = fatura != 0 ? 161600 : 162600;
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, yetki)) {
        Dialogs::showMessage(kFaturaYetkisiz);
        return;
    }
    const bool iade = chbIade->isChecked();
    const QString sinif = fatura != 0 ? QStringLiteral("TFrmSerbestFatura") : QStringLiteral("TFrmSSSFatura");
    if (!Screens::instance(sinif)) {
        if (!Screens::has(sinif)) {
            Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Fatura")));
        } else if (QPointer<QWidget> w = Screens::create(sinif, nullptr)) {
            w->setProperty("Fatura_Tip", iade ? QStringLiteral("NakilIade") : QStringLiteral("Nakil"));
            if (fatura != 0) {
                w->setProperty("Tip", iade ? QStringLiteral("NI") : QStringLiteral("NS"));
                w->setProperty("TipHesapNo", QStringLiteral("Satis_Hesap_No"));
                w->setProperty("DefaultSistemNo", QString::number(fatura));
            } else {
                w->setProperty("DefaultCariNo", EdtCariNo->text().trimmed());
                w->setProperty("TipHesapNo", QStringLiteral("SatisHesapNo"));
                w->setWindowTitle(QStringLiteral("STOK FATURA"));
            }
            setFormTag(w, yetki);
            menuSession().glbFaturaHareketTip = iade ? QStringLiteral("NI") : QStringLiteral("NS");
            Screens::setInstance(sinif, w);
            if (auto* d = qobject_cast<QDialog*>(w.data()))
                modalGoster()(*d);
            if (w && Screens::instance(sinif) == w)
                Screens::setInstance(sinif, nullptr);
            delete w.data();
        }
    }
    // read again: the invoice may have locked it (or opened it again)
    const qint64 no = Edthareketno->text().trimmed().toLongLong();
    KayitOku(no);
}

std::array<double, 4> TFNakilFiyatli::iskontoOranlari() const
{
    SqlQuery q = Dm->DbBaglanti.query(QStringLiteral(
        "Select IskontoOran,IskontoOran2,IskontoOran3,IskontoOran4 From OM_KR_MSKART Where Kebir = 120 and KartNo = :KartNo"));
    q.bind(QStringLiteral("KartNo"), EdtCariNo->text().trimmed().mid(1)).exec();
    std::array<double, 4> r{0, 0, 0, 0};
    if (q.next())
        for (int i = 0; i < 4; ++i)
            r[size_t(i)] = q.value(i).toDouble();
    return r;
}

void TFNakilFiyatli::fiyatlariUygula(const std::function<FiyatListesiSatiri(const QString&)>& satir,
                                     const std::array<double, 4>& oranlar)
{
    const QString pb = chb_ParaBirimi->currentText();
    AutoEdit = true;
    const auto bitti = qScopeGuard([this] { AutoEdit = false; });
    for (int r = 0; r < mt->rowCount(); ++r) {
        const double fiyat = nakilListeFiyati(pb, satir(mt->value(r, QStringLiteral("StokKod")).toString().trimmed()), oranlar);
        mt->setValue(r, QStringLiteral("BirimFiyat"), fiyat);
        mt->setValue(r, QStringLiteral("Tutar"), fiyat * mt->value(r, QStringLiteral("Miktar")).toDouble());
    }
}

void TFNakilFiyatli::BtnFiyatListesiClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    if (!dbgTV->postRow())
        return;
    const std::array<double, 4> oranlar = iskontoOranlari();
    TFrmFiyatListesiSecim secim(Dm->DbBaglanti, this);
    secim.fiyatlisteno = Dm->FiyatListesiYetkim;
    secim.slcFiyatListe = QStringLiteral(
        " Select d.tl1,d.tl2,d.usd,d.eur From sss_pr_detfiyatliste d,sss_pr_basfiyatliste b  Where b.listeno=d.listeno "
        "and b.ListeNo=:ListeNo and d.Kod=:StokKod ");
    secim.bugun = TDm::GetSqlDate();
    QDoubleSpinBox* alanlar[] = {secim.ed_IskontoOran, secim.ed_IskontoOran2, secim.ed_IskontoOran3,
                                 secim.ed_IskontoOran4};
    for (int i = 0; i < 4; ++i)
        alanlar[i]->setValue(oranlar[size_t(i)]);
    modalGoster()(secim);
    if (secim.ListeNo == 0)
        return;
    std::array<double, 4> secilen{};
    for (int i = 0; i < 4; ++i)
        secilen[size_t(i)] = alanlar[i]->value();
    fiyatlariUygula(
        [&secim](const QString& stokKod) {
            const QVariantMap v = secim.fiyatSatiri(stokKod);   // a code missing from the list reads 0
            return FiyatListesiSatiri{v.value(QStringLiteral("tl1")).toDouble(), v.value(QStringLiteral("tl2")).toDouble(),
                                      v.value(QStringLiteral("usd")).toDouble(), v.value(QStringLiteral("eur")).toDouble()};
        },
        secilen);
}

double TFNakilFiyatli::toplam() const
{
    double t = 0;
    for (int r = 0; r < mt->rowCount(); ++r)
        t += mt->value(r, QStringLiteral("Tutar")).toDouble();
    return t;
}

std::pair<double, double> TFNakilFiyatli::bakiyeler()
{
    const double b = Dm->GetCariBakiye(EdtCariNo->text().trimmed(), QDate::fromString(DTarih->text(), QStringLiteral("dd.MM.yyyy")),
                                       QStringLiteral("0"), chb_ParaBirimi->currentText(), QStringLiteral("F"));
    return nakilBakiyeleri(b, toplam(), FaturaKayitliMi() > 0, chbIade->isChecked());
}

void TFNakilFiyatli::yazdirmaHazirla(report::Report& r)
{
    const auto [eski, yeni] = bakiyeler();
    const QString bicim = QStringLiteral("###,###.00");
    for (auto [ad, deger] : {std::pair{"EdEskiBakiye", eski}, std::pair{"EdYeniBakiye", yeni}}) {
        r.setText(QString::fromLatin1(ad), fmt::formatFloat(bicim, deger));
        r.setVariable(QString::fromLatin1(ad), deger);
    }
}

} // namespace talvo
