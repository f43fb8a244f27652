/*
 * Lets the user define the tasks of one model and order in an editable grid. Tip, ModelKod,
 * SiparisNo, KokuENo and Miktar form the key and must be set before the form is shown, since
 * FormShow already reads with them. FormShow proposes lines from fixed elements and automatic
 * templates, then kayitlilariBirlestir lays saved tasks over them. A change of Unsur by the user
 * fills the rest of the line from its template; m_dolduruluyor holds that back while the form
 * itself writes cells. Saving sends the displayed rows and merges the stored state back in.
 */
#include "production/GorevTanimla.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "production/UretimBelgesi.h"
#include "shell/FormAraclari.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace talvo {

namespace {

// A task's columns from Unsur on, in the grid's field order: a new line appends them after
// its number, a saved task writes them over its element's line.
QVariantList gorevDegerleri(const GorevSatiri& s)
{
    // These eight values match fields 1 to 8 of mt, after SiraNo at 0, so the order must follow
    // the addField calls in the constructor. An empty user or invalid date becomes a null value,
    // which leaves the cell blank.
    return {s.unsur, s.istasyon, s.kullanici, s.planlananTarih, s.yetki, s.tamamlandi,
            s.sysKullanici.isEmpty() ? QVariant() : QVariant(s.sysKullanici),
            s.sysTarih.isValid() ? QVariant(s.sysTarih.startOfDay()) : QVariant()};
}

} // namespace

// Returns a reference to a static function object, so assigning to it replaces how the form is
// shown for all later callers; by default it runs exec.
std::function<void(TFGorevTanimla&)>& TFGorevTanimla::gosterici()
{
    static std::function<void(TFGorevTanimla&)> f = [](TFGorevTanimla& g) { g.exec(); };
    return f;
}

TFGorevTanimla::TFGorevTanimla(QWidget* parent) : TFBaseForm(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FGorevTanimla"));
    setWindowTitle(QStringLiteral("Görev Tanımla"));
    auto* root = new QVBoxLayout(cxGroupBox1);
    mt->addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    for (const char* f : {"Unsur", "Istasyon", "Kullanici"})
        mt->addField(QLatin1String(f));
    mt->addField(QStringLiteral("PlanlananTarih"), QMetaType(QMetaType::QDateTime), QStringLiteral("dd.mm.yyyy"));
    mt->addField(QStringLiteral("Yetki"), QMetaType(QMetaType::Bool));
    mt->addField(QStringLiteral("Tamamlandi"), QMetaType(QMetaType::Bool));
    mt->addField(QStringLiteral("SysKullanici"));
    mt->addField(QStringLiteral("SysTarih"), QMetaType(QMetaType::QDateTime), QStringLiteral("dd.mm.yyyy"));
    dbg = new GridView(cxGroupBox1, QStringLiteral("dbg"));
    const QList<std::array<const char*, 3>> kolonlar{
        {"dbgSiraNo", "SiraNo", "Sıra"},      {"dbgUnsur", "Unsur", "Unsur"},
        {"dbgIstasyon", "Istasyon", "İstasyon"}, {"dbgKullanici", "Kullanici", "Kullanıcı"},
        {"dbgPlanlananTarih", "PlanlananTarih", "Planlanan Tarih"}, {"dbgYetki", "Yetki", "Yetki"},
        {"dbgTamamlandi", "Tamamlandi", "Tamamlandı"}, {"dbgSysKullanici", "SysKullanici", "Kaydeden"},
        {"dbgSysTarih", "SysTarih", "Kayıt Tarihi"}};
    for (const auto& k : kolonlar)
        dbg->addColumn(QLatin1String(k[0]), QLatin1String(k[1]), QString::fromUtf8(k[2]), 110);
    // The line number, completion mark and record columns are set by the program or come from
    // saved tasks, so the user cannot edit them.
    for (const char* ro : {"dbgSiraNo", "dbgTamamlandi", "dbgSysKullanici", "dbgSysTarih"})
        dbg->columnByName(QLatin1String(ro))->setReadOnly(true);
    dbg->setTable(mt);
    dbg->setEditable(true);
    dbg->setInsertAllowed(true);
    dbg->setDeleteAllowed(true);
    dbg->setNewRowDefaults([this] {
        return QVariantMap{{QStringLiteral("SiraNo"), ++SiraNo},
                           {QStringLiteral("Yetki"), false},
                           {QStringLiteral("Tamamlandi"), false}};
    });
    root->addWidget(dbg, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    dugmeleriEkle(alt, cxGroupBox1, {{&BtnKaydet, "BtnKaydet", "KAYDET"}, {&BtnCikis, "BtnCikis", "ÇIKIŞ"}});
    root->addLayout(alt);
    // valueChanged also reports cells written by the form itself, which is why unsurDegisti checks
    // m_dolduruluyor before acting.
    connect(mt, &MemTable::valueChanged, this, [this](int row, int field) {
        if (mt->field(field).name == QLatin1String("Unsur"))
            guarded([&] { unsurDegisti(row); });
    });
    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    izgaraDuzeni(dbg, QStringLiteral("GorevTanimla"));
}

// The table and the grid are both deleted through their Qt parents; detaching here means it does
// not matter which goes first.
TFGorevTanimla::~TFGorevTanimla()
{
    dbg->setTable(nullptr);
}

GorevAnahtari TFGorevTanimla::anahtar() const
{
    return GorevAnahtari{Tip, ModelKod, SiparisNo, KokuENo, Miktar};
}

// Appends a line with the next number from the counter, not the one carried in s. The guard lowers
// the flag on any exit, exceptions included, and also when the caller had raised it.
int TFGorevTanimla::satirEkle(const GorevSatiri& s)
{
    m_dolduruluyor = true;
    const auto son = qScopeGuard([this] { m_dolduruluyor = false; });
    return mt->appendRow(QVariantList{++SiraNo} << gorevDegerleri(s));
}

void TFGorevTanimla::FormShow()
{
    TFBaseForm::FormShow();
    GorevTanimlaService sv(*Dm);
    // Each list begins with an empty entry, so the user can blank a cell again.
    QStringList istasyonlar{QString()}, kullanicilar{QString()}, unsurlar{QString()};
    istasyonlar << sv.istasyonlar(ModelKod);
    kullanicilar << sv.kullanicilar();
    unsurlar << GorevTanimlaService::sabitUnsurlar() << sv.sablonUnsurlari();
    dbg->columnByName(QStringLiteral("dbgIstasyon"))->setPickList(istasyonlar);
    dbg->columnByName(QStringLiteral("dbgKullanici"))->setPickList(kullanicilar);
    dbg->columnByName(QStringLiteral("dbgUnsur"))->setPickList(unsurlar);
    const QDateTime bugun = TDm::GetSqlDate().startOfDay();
    mt->beginUpdate();
    // Fixed elements come first and therefore get the lowest numbers; automatic templates follow
    // with their station and user filled in.
    for (const QString& u : GorevTanimlaService::sabitUnsurlar())
        satirEkle(GorevSatiri{0, u, {}, {}, {}, bugun, {}, true, false});
    for (const GorevSablonu& s : sv.otomatikSablonlar())
        satirEkle(GorevSatiri{0, s.unsur, s.istasyon, s.kullanici, {}, bugun, {}, true, false});
    mt->endUpdate();
    // Runs after the proposals, so a saved task overwrites the proposed line of its element
    // instead of being added beside it.
    kayitlilariBirlestir();
}

// Looks up each saved task by its element and either overwrites that line or appends a new one.
// Called again after saving, it finds the lines already present and refreshes them in place.
void TFGorevTanimla::kayitlilariBirlestir()
{
    const QList<GorevSatiri> kayitli = GorevTanimlaService(*Dm).kayitlilar(anahtar());
    m_dolduruluyor = true;
    const auto son = qScopeGuard([this] { m_dolduruluyor = false; });
    for (const GorevSatiri& s : kayitli) {
        int r = mt->locate(QStringLiteral("Unsur"), s.unsur);
        if (r < 0) {
            satirEkle(s);
            // satirEkle has just lowered the flag through its own guard, so it is raised again for
            // the remaining tasks.
            m_dolduruluyor = true;
            continue;
        }
        // the line of a fixed element keeps its number and element; the rest is the saved task's
        const QVariantList v = gorevDegerleri(s);
        // Starts at 1 to leave the element alone, and adds 1 because SiraNo occupies field 0:
        // value 2, the user, goes to field 3, Kullanici.
        for (int i = 1; i < v.size(); ++i)
            mt->setValue(r, i + 1, v.at(i));
    }
}

// Replaces the line's station, user, date and marks whenever its element changes, even if the user
// had already filled them in. A blank element leaves the line as it is.
void TFGorevTanimla::unsurDegisti(int row)
{
    if (m_dolduruluyor)
        return;
    const QString unsur = mt->value(row, QStringLiteral("Unsur")).toString();
    if (unsur.trimmed().isEmpty())
        return;
    const std::optional<GorevSablonu> s = GorevTanimlaService(*Dm).sablon(unsur);
    m_dolduruluyor = true;
    const auto son = qScopeGuard([this] { m_dolduruluyor = false; });
    // An element without a template empties the station and user, so values of the previous
    // element do not linger.
    mt->setValue(row, QStringLiteral("Istasyon"), s ? s->istasyon : QString());
    mt->setValue(row, QStringLiteral("Kullanici"), s ? s->kullanici : QString());
    mt->setValue(row, QStringLiteral("PlanlananTarih"), TDm::GetSqlDate().startOfDay());
    // Switched on only when a template exists and is automatic; testing s first avoids reading an
    // empty optional.
    mt->setValue(row, QStringLiteral("Yetki"), s && s->otomatik);
    mt->setValue(row, QStringLiteral("Tamamlandi"), false);
}

void TFGorevTanimla::BtnKaydetClick()
{
    // Posts the row being edited, so its last typed values are included; if that fails, nothing is
    // saved.
    if (!dbg->postRow())
        return;
    QList<GorevSatiri> satirlar;
    // Goes through the rows the grid displays, in its order, each r being a row index of mt. The
    // record user and date are not copied into the list.
    for (int r : dbg->displayedRows()) {
        GorevSatiri s;
        s.siraNo = mt->value(r, QStringLiteral("SiraNo")).toInt();
        s.unsur = mt->value(r, QStringLiteral("Unsur")).toString();
        s.istasyon = mt->value(r, QStringLiteral("Istasyon")).toString();
        s.kullanici = mt->value(r, QStringLiteral("Kullanici")).toString();
        s.planlananTarih = mt->value(r, QStringLiteral("PlanlananTarih")).toDateTime();
        s.yetki = mt->value(r, QStringLiteral("Yetki")).toBool();
        s.tamamlandi = mt->value(r, QStringLiteral("Tamamlandi")).toBool();
        satirlar << s;
    }
    if (satirlar.isEmpty())
        return;
    // On failure the grid keeps what was typed, and neither the message nor the merge follows.
    if (!uretim::calistir(this, nullptr, [&] { GorevTanimlaService(*Dm).kaydet(anahtar(), satirlar); }))
        return;
    Dialogs::showMessage(QStringLiteral("Kayıt Tamamlandı!"));
    // Reads the saved tasks back, so the lines show what was stored, including the record user and
    // date.
    kayitlilariBirlestir();
}

} // namespace talvo
