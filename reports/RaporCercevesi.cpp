/*
 * Builds the period controls, grid columns and column-chooser links that report screens have in
 * common, taking the differences between screens from a constant table. A row found by
 * raporCercevesi steers the builders: captions, the day-count rule and the chooser's form come
 * from it. Whatever period is chosen, the result ends as text in the two date fields, which
 * tarihOku parses. When the fill callback calls tarihOku, its GirdiHatasi reaches listeyiDoldur,
 * which picks between an input message, a silent stop and an error.
 */
#include "reports/RaporCercevesi.h"

#include "accounts/SutunSecici.h"
#include "core/Dm.h"
#include "core/RaporKosulu.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/Guard.h"
#include "platform/GridView.h"
#include "reports/FinansRaporTaban.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <climits>

namespace talvo {

namespace {

using D = RaporCercevesi::Donem;
using S = RaporCercevesi::Secici;
const char* const kKayit = "Kayıt Tamamlanamadı!";

// The member table of the report and list screens.
const RaporCercevesi kUyeler[] = {
    {"TFOzelPerakendeEkrani", "FOzelPerakendeEkrani", D::Tam, true, true, S::Guncelle, kKayit, true},
    {"TFOzelPerakendeKarlilikEkrani", "FOzelPerakendeKarlilikEkrani", D::Kutu, false, false, S::Guncelle, kKayit, true},
    {"TFOzelSatisKarlilikEkrani", "FOzelSatisKarlilikEkrani", D::Tam, false, true, S::Degistir, kKayit, false},
    {"TFOzelKarlilikEkrani", "FOzelKarlilikEkrani", D::Tam, false, true, S::Degistir, kKayit, true},
    {"TFKarlilikMizan", nullptr, D::Kutu, false, false, S::Yok, nullptr, false},
    {"TFOzelSatisOdemeEkrani", "FOzelSatisOdemeEkrani", D::Tam, false, true, S::Degistir, kKayit, true},
    {"TFOzelSatisSiparisEkrani", "FOzelSatisSiparisEkrani", D::Kutu, false, false, S::Degistir, "İşlem başarısız.", false},
    {"TFOzelSatinAlmaSiparisEkrani", nullptr, D::Kutu, false, false, S::Yok, nullptr, false},
    {"TFOzelSatisTeklif", nullptr, D::Sabit, false, false, S::Yok, nullptr, false},
    {"TFOzelSatinAlmaTeklif", nullptr, D::Sabit, false, false, S::Yok, nullptr, false},
    {"TFFisEkstre", nullptr, D::Kutu, false, false, S::Yok, nullptr, true},
    {"TFFisMizan", nullptr, D::Kutu, false, false, S::Yok, nullptr, false},
    {"TFOzelFisEkrani", nullptr, D::Tam, false, false, S::Yok, nullptr, true},
    {"TFOzelIcmalEkrani", nullptr, D::Sabit, false, false, S::Yok, nullptr, true},
    {"TFOzelIcmalCari", nullptr, D::Yok, false, false, S::Yok, nullptr, false},
    {"TFOzelIcmalStok", nullptr, D::Yok, false, false, S::Yok, nullptr, false},
    {"TFOzelIcmalStokAyrinti", nullptr, D::Yok, false, false, S::Yok, nullptr, false},
    {"TFOzelIcmalKK", nullptr, D::Yok, false, false, S::Yok, nullptr, false},
    {"TFOzelIcmalHareket", nullptr, D::Sabit, false, false, S::Yok, nullptr, false},
    {"TFOzelIcmalHareketDetay", nullptr, D::Yok, false, false, S::Yok, nullptr, false},
    {"TFOzelSatisEkrani", "FOzelSatisEkrani", D::Tam, false, true, S::Tek, kKayit, false},
    {"TFSatisAnaliz3", "FSatisAnaliz3", D::Yok, false, false, S::Tek, kKayit, false},
    {"TFSatisAnaliz4", "FSatisAnaliz4", D::Yok, false, false, S::Tek, kKayit, false},
    {"TFSatisRaporlariAylik", "FSatisRaporlariAylik", D::Yok, false, false, S::Tek, "İşlem başarısız.", false},
    {"TFSatisAnaliz5", "FSatisAnaliz5", D::Tam, false, false, S::Tek, kKayit, false},
};

} // namespace

// Compares the exact class name row by row. The pointer leads into the static table, so it stays
// valid for the whole run and handlers may keep it; test it for null before passing the row to a
// builder.
const RaporCercevesi* raporCercevesi(const QString& sinif)
{
    for (const RaporCercevesi& u : kUyeler)
        if (sinif == QLatin1String(u.sinif))
            return &u;
    return nullptr;
}

// Widgets enter the layout in creation order, so moving a block here moves it on screen. The
// handlers are bound last because they copy g by value: a pointer set after that would still be
// null in their copy.
DonemGrubu donemGrubu(QWidget* parent, const RaporCercevesi& uye)
{
    const auto yazi = [&uye](const char* buyuk, const char* kucuk) {
        return QString::fromUtf8(uye.buyukHarf ? buyuk : kucuk);
    };
    DonemGrubu g;
    g.kutu = new QGroupBox(parent);
    g.kutu->setObjectName(QStringLiteral("grpTarih"));
    auto* lay = new QHBoxLayout(g.kutu);
    const auto radyo = [&](const char* ad, const QString& metin) {
        auto* r = new QRadioButton(metin, g.kutu);
        r->setObjectName(QLatin1String(ad));
        lay->addWidget(r);
        return r;
    };
    g.cb_tarih = radyo("cb_tarih", yazi("TARIH", "Tarih"));
    for (auto [alan, ad] : {std::pair{&g.EdtTarih1, "EdtTarih1"}, {&g.EdtTarih2, "EdtTarih2"}}) {
        auto* e = new QLineEdit(g.kutu);
        e->setObjectName(QLatin1String(ad));
        // Under this mask an untouched field reads as "..", not as an empty string, since text()
        // drops only the blanks.
        e->setInputMask(QStringLiteral("99.99.9999;_"));
        e->setEnabled(false);
        lay->addWidget(e);
        *alan = e;
    }
    g.rb_gun = radyo("rb_gun", yazi("SON", "Son"));
    g.ed_gun = new QSpinBox(g.kutu);
    g.ed_gun->setObjectName(QStringLiteral("ed_gun"));
    g.ed_gun->setRange(INT_MIN, INT_MAX);
    g.ed_gun->setValue(0);
    lay->addWidget(g.ed_gun);
    lay->addWidget(new QLabel(yazi("GUN", "Gün"), g.kutu));
    g.rb_ay = radyo("rb_ay", yazi("SON AY", "Son Ay"));
    lay->addStretch();

    // The handlers keep this address, so the row must outlive the group; rows of kUyeler do.
    const RaporCercevesi* u = &uye;
    // clicked fires on a user's press, not on setChecked, so code that changes the choice must
    // call donemSecimi itself. The day is asked for at each click, so a screen left open overnight
    // does not count from yesterday.
    for (QRadioButton* r : {g.cb_tarih, g.rb_gun, g.rb_ay})
        connectGuarded(r, &QRadioButton::clicked, g.kutu, [g, u] { donemSecimi(g, *u, TDm::GetSqlDate()); });
    if (uye.gunDegisince)
        connectGuarded(g.ed_gun, &QSpinBox::valueChanged, g.kutu, [g, u] {
            // valueChanged also fires when code sets the count; without this test that would
            // overwrite dates typed under cb_tarih.
            if (g.rb_gun->isChecked())
                donemSecimi(g, *u, TDm::GetSqlDate());
        });
    return g;
}

void donemSecimi(const DonemGrubu& g, const RaporCercevesi& uye, const QDate& bugun)
{
    g.EdtTarih1->setEnabled(g.cb_tarih->isChecked());
    g.EdtTarih2->setEnabled(g.cb_tarih->isChecked());
    g.ed_gun->setEnabled(g.rb_gun->isChecked());
    // Stays empty for cb_tarih, so typed dates survive a click on it. With sonBugunDahil, 7 days
    // on 10.03 start at 04.03 (10 − 7 + 1).
    std::optional<TarihAraligi> a;
    if (g.rb_gun->isChecked())
        a = sonGunler(bugun, g.ed_gun->value(), uye.sonBugunDahil);
    else if (g.rb_ay->isChecked())
        a = sonAy(bugun);
    if (a) {
        g.EdtTarih1->setText(fmt::dateToStr(a->ilk));
        g.EdtTarih2->setText(fmt::dateToStr(a->son));
    }
}

void donemVarsayilani(const DonemGrubu& g, const RaporCercevesi& uye, const QDate& bugun)
{
    // Checked first because donemSecimi reads the buttons. That call writes no dates under
    // cb_tarih, hence the two lines after it. The day count keeps its value.
    g.cb_tarih->setChecked(true);
    donemSecimi(g, uye, bugun);
    g.EdtTarih1->setText(fmt::dateToStr(bugun));
    g.EdtTarih2->setText(fmt::dateToStr(bugun));
}

// The group takes the spare width through its stretch of 1. donem is overwritten with the new
// pointers, and the button comes back without a click handler, for the caller to bind.
QPushButton* donemSatiri(QBoxLayout* lay, QWidget* parent, const RaporCercevesi& uye, DonemGrubu& donem,
                         const QString& goster)
{
    auto* ust = new QHBoxLayout;
    donem = donemGrubu(parent, uye);
    ust->addWidget(donem.kutu, 1);
    auto* b = new QPushButton(goster, parent);
    b->setObjectName(QStringLiteral("BtnGoster"));
    ust->addWidget(b);
    lay->addLayout(ust);
    return b;
}

QList<GridColumn*> listeSutunlari(GridView* grid, std::span<const ListeSutunu> sutunlar)
{
    QList<GridColumn*> l;
    for (const ListeSutunu& k : sutunlar) {
        // The caption is decoded as UTF-8 because it may hold Turkish letters; name and field are
        // read as Latin-1, so keep them ASCII.
        GridColumn* c = grid->addColumn(QLatin1String(k.ad), QLatin1String(k.alan), QString::fromUtf8(k.baslik), k.en);
        c->setReadOnly(true);
        l << c;
    }
    return l;
}

QDate tarihOku(const QLineEdit* e, const QString& alanAdi)
{
    try {
        return RaporKosulu::tarih(e->text());
    } catch (const Error& h) {
        // Changing the type matters: listeyiDoldur answers GirdiHatasi without clearing mt, while
        // a plain Error would empty the list.
        throw GirdiHatasi(alanAdi + QStringLiteral(": ") + h.message());
    }
}

void sutunSeciciBagla(QWidget* ekran, GridView* grid, QComboBox* gorunen, QComboBox* gorunmeyen, QPushButton* gizle,
                      QPushButton* goster, const RaporCercevesi& uye)
{
    const QString form = QLatin1String(uye.formAdi);
    const QString hata = QLatin1String(uye.seciciHatasi);
    const bool guncelle = uye.secici == S::Guncelle;
    // gizle passes false and goster true. The lambdas hold copies of the form name and the flags,
    // so unlike the period handlers they do not need the row afterwards.
    for (auto [dugme, gosterilsin] : {std::pair{gizle, false}, {goster, true}})
        connectGuarded(dugme, &QPushButton::clicked, ekran, [=, g = gosterilsin] {
            if (guncelle)
                sutunTasiGuncelle(grid, gorunen, gorunmeyen, form, g, hata);
            else
                sutunTasi(grid, gorunen, gorunmeyen, form, g, hata);
        });
}

bool listeyiDoldur(MemTable& mt, const QString& hata, const std::function<void()>& doldur)
{
    // True only when doldur returns without throwing. On Abort or Error mt is cleared, so no
    // half-filled list stays behind; exceptions of other types pass on to the caller.
    try {
        doldur();
        return true;
    } catch (const GirdiHatasi& e) {
        Dialogs::showMessage(e.message());
    } catch (const Abort&) {
        mt.clear();
    } catch (const Error& e) {
        mt.clear();
        Dialogs::showError(hata, e);
    }
    return false;
}

} // namespace talvo
