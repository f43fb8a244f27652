/*
 * Carries preference values between three places: the database tables, the controls of a form and
 * the session values in TDm. TercihKontrolleri converts by the form named in the key's table
 * entry, while TercihService reads and writes the tables. On a save the texts come from oku, are
 * tested by dogrula inside the transaction, and oturumaYaz puts them into the session. The rest
 * handles the fixed exchange rates and the window place.
 */
#include "administration/TercihOrtak.h"

#include "core/Dm.h"
#include "core/SatisVadesi.h"
#include "finance/IslemKuruTanimla.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "shell/LoginService.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

namespace talvo {

namespace {

// Takes the position field as a member pointer, so one function serves both orders. Entries at 0
// or below are left out, and equal positions keep their table order. The result points into
// `tablo`, which must outlive it unchanged; a temporary table would leave dangling pointers.
std::vector<const TercihAnahtari*> sirali(const std::vector<TercihAnahtari>& tablo, int TercihAnahtari::*pos)
{
    std::vector<const TercihAnahtari*> r;
    for (const TercihAnahtari& a : tablo)
        if (a.*pos > 0)
            r.push_back(&a);
    std::stable_sort(r.begin(), r.end(), [pos](const auto* x, const auto* y) { return x->*pos < y->*pos; });
    return r;
}

// The days box beside the method list of DEFAULTSATISVADESI.
QLineEdit* vadeGunleri(QWidget* form)
{
    // Null when the form has no such box; the callers test for that.
    return form->findChild<QLineEdit*>(QStringLiteral("ed_DefaultSatisVadesi"));
}

// A whole number kept as text (days, a day count): read tolerantly like every stored number.
int tamSayi(const QString& text)
{
    const double d = fmt::readStoredNumber(text);
    // The range is tested before the cast, since casting a double outside int is undefined. 30
    // passes; 30.5 fails because its truncated value is 30, and 3000000000 fails as too large.
    if (d != std::trunc(d) || std::abs(d) > std::numeric_limits<int>::max())
        throw ConvertError::notInteger(text);
    return static_cast<int>(d);
}

// Int session values of a position or a flag are positions; the others are typed numbers.
int oturumTamSayisi(const TercihAnahtari& a, const QString& kayitli)
{
    // A position or flag goes through the plain integer conversion, while Metin and Sayi texts get
    // the tolerant reading, because a user may have typed them. dogrula and oturumaYaz both come
    // through here and so accept the same texts.
    return a.bicim == TercihBicimi::Metin || a.bicim == TercihBicimi::Sayi ? tamSayi(kayitli) : fmt::strToInt(kayitli);
}

} // namespace

std::vector<const TercihAnahtari*> yuklemeSirasi(const std::vector<TercihAnahtari>& tablo)
{
    return sirali(tablo, &TercihAnahtari::yukleme);
}

std::vector<const TercihAnahtari*> kayitSirasi(const std::vector<TercihAnahtari>& tablo)
{
    return sirali(tablo, &TercihAnahtari::kayit);
}

// ---- radio group ------------------------------------------------------------------------

TercihRadyo::TercihRadyo(const QString& name, const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent), m_group(new QButtonGroup(this))
{
    setObjectName(name);
    auto* lay = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        b->setObjectName(name + QString::number(i));
        // The id is the item's index, so checkedId can be returned directly as the position, with
        // -1 when no button is checked.
        m_group->addButton(b, i);
        lay->addWidget(b);
    }
}

int TercihRadyo::itemIndex() const
{
    return m_group->checkedId();
}

void TercihRadyo::setItemIndex(int index)
{
    // An index outside the items, such as -1, finds no button and falls through to clearing the
    // group.
    if (QAbstractButton* b = m_group->button(index)) {
        b->setChecked(true);
        return;
    }
    // no choice: every button clear
    m_group->setExclusive(false);
    // An exclusive group does not let its checked button be unchecked, so exclusivity is off
    // during this loop and on again after it.
    for (QAbstractButton* b : m_group->buttons())
        b->setChecked(false);
    m_group->setExclusive(true);
}

// ---- controls ---------------------------------------------------------------------------

QWidget* TercihKontrolleri::kontrol(const TercihAnahtari& a) const
{
    // The search goes through all nested children, so a control may sit on any page. A name in the
    // key table that matches no control stops the work here with that name, before a null pointer
    // is used.
    QWidget* w = m_form->findChild<QWidget*>(QString::fromLatin1(a.kontrol));
    if (!w)
        throw Error(QStringLiteral("Tercih kontrolü bulunamadı: %1").arg(QString::fromLatin1(a.kontrol)));
    return w;
}

// The static casts trust the key table: `bicim` has to fit the class of the control it names.
// Where a form allows two kinds of control, qobject_cast tells them apart.
void TercihKontrolleri::yaz(const TercihAnahtari& a, const QString& deger) const
{
    QWidget* w = kontrol(a);
    switch (a.bicim) {
    case TercihBicimi::Bayrak:
        static_cast<QCheckBox*>(w)->setChecked(deger == QLatin1String("1"));
        break;
    case TercihBicimi::Pozisyon: {
        // Converted before the control is touched, so a bad text leaves the old choice standing.
        const int i = fmt::strToInt(deger);
        if (auto* r = qobject_cast<TercihRadyo*>(w))
            r->setItemIndex(i);
        else
            static_cast<QComboBox*>(w)->setCurrentIndex(i);
        break;
    }
    case TercihBicimi::ListeMetni: {
        auto* c = static_cast<QComboBox*>(w);
        c->setCurrentIndex(c->findText(deger, Qt::MatchExactly));
        break;
    }
    case TercihBicimi::Metin:
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            // a stored text the list does not offer stays as it is until the user picks another
            if (!c->isEditable() && c->findText(deger, Qt::MatchExactly) < 0)
                c->addItem(deger);
            // A list that is not editable can only select an entry it has, which is why the
            // missing text was added first.
            c->setCurrentText(deger);
        } else
            static_cast<QLineEdit*>(w)->setText(deger);
        break;
    case TercihBicimi::Sayi:
        // Reading and formatting again brings differently stored number texts to one look.
        static_cast<QLineEdit*>(w)->setText(fmt::floatToStr(fmt::readStoredNumber(deger)));
        break;
    case TercihBicimi::Vade: {
        const SatisVadesi v = satisVadesiCoz(deger);
        static_cast<QComboBox*>(w)->setCurrentIndex(v.usul);
        if (QLineEdit* gun = vadeGunleri(m_form))
            gun->setText(v.gun);
        break;
    }
    }
}

// The inverse of yaz. A list or radio group without a choice gives position -1 and so the text
// "-1".
QString TercihKontrolleri::oku(const TercihAnahtari& a) const
{
    QWidget* w = kontrol(a);
    switch (a.bicim) {
    case TercihBicimi::Bayrak:
        return static_cast<QCheckBox*>(w)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    case TercihBicimi::Pozisyon:
        if (auto* r = qobject_cast<TercihRadyo*>(w))
            return QString::number(r->itemIndex());
        return QString::number(static_cast<QComboBox*>(w)->currentIndex());
    case TercihBicimi::ListeMetni:
    case TercihBicimi::Metin:
        if (auto* c = qobject_cast<QComboBox*>(w))
            return c->currentText();
        return static_cast<QLineEdit*>(w)->text();
    case TercihBicimi::Sayi: {
        // typed in the session format ("18,5"); stored the same way
        const QString t = static_cast<QLineEdit*>(w)->text();
        // parseAmount reads what the user typed; yaz uses readStoredNumber because its text comes
        // from the table.
        return fmt::floatToStr(fmt::parseAmount(t));
    }
    case TercihBicimi::Vade: {
        const QLineEdit* gun = vadeGunleri(m_form);
        // Without a days box the method is still written, with empty days.
        return satisVadesiYaz(static_cast<QComboBox*>(w)->currentIndex(), gun ? gun->text() : QString());
    }
    }
    return {};
}

// Runs the conversions of oturumaYaz and drops the results, so a failure shows while the
// transaction can still be undone. The branches of both methods must stay in step. Text values and
// keys without a session member need no test.
void TercihKontrolleri::dogrula(const TercihAnahtari& a, const QString& kayitli) const
{
    if (a.bicim == TercihBicimi::Vade) {
        const SatisVadesi v = satisVadesiCoz(kayitli);
        tamSayi(v.gun);
    } else if (std::holds_alternative<int TDm::*>(a.oturum)) {
        oturumTamSayisi(a, kayitli);
    } else if (std::holds_alternative<double TDm::*>(a.oturum)) {
        fmt::readStoredNumber(kayitli);
    }
}

void TercihKontrolleri::oturumaYaz(TDm& dm, const TercihAnahtari& a, const QString& kayitli) const
{
    // Handled before the variant, because this form fills two session members and its table entry
    // may name none.
    if (a.bicim == TercihBicimi::Vade) {
        const SatisVadesi v = satisVadesiCoz(kayitli);
        dm.DEFAULTSATISVADESI = tamSayi(v.gun);
        // The method comes from the list as it stands on the form, the days from the saved text.
        dm.DEFAULTSATISUSULU = static_cast<QComboBox*>(kontrol(a))->currentIndex();
        return;
    }
    // get_if yields a pointer to the member pointer, hence the double dereference. A monostate
    // matches none of the three branches and sets nothing.
    if (const auto* i = std::get_if<int TDm::*>(&a.oturum))
        dm.*(*i) = oturumTamSayisi(a, kayitli);
    else if (const auto* s = std::get_if<QString TDm::*>(&a.oturum))
        dm.*(*s) = kayitli;
    else if (const auto* d = std::get_if<double TDm::*>(&a.oturum))
        dm.*(*d) = fmt::readStoredNumber(kayitli);
}

// ---- tables -----------------------------------------------------------------------------

QHash<QString, QString> TercihService::anahtarlar(const QString& tablo)
{
    QHash<QString, QString> r;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select nitelik, veri from %1").arg(tablo));
    q.exec();
    // If a key occurs in two rows, the later row replaces the earlier one.
    while (q.next())
        r.insert(q.value(0).toString(), q.value(1).toString());
    return r;
}

void TercihService::yonlendirmeAlanlari(MemTable& mt)
{
    mt.addField(QStringLiteral("Nitelik"));
    mt.addField(QStringLiteral("Veri"));
    mt.addField(QStringLiteral("VeriEski"));
}

void TercihService::yonlendirmeOku(const QString& tablo, MemTable& mt)
{
    // The fields are added once; a reload of the same table keeps its columns and replaces the
    // rows.
    if (mt.fieldCount() == 0)
        yonlendirmeAlanlari(mt);
    mt.beginUpdate();
    mt.clear();
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select nitelik, veri from %1").arg(tablo));
    q.exec();
    // The value goes in twice, as Veri and as VeriEski, so a fresh row counts as unchanged. The
    // order must match yonlendirmeAlanlari.
    while (q.next())
        mt.appendRow(QVariantList{q.value(0).toString(), q.value(1).toString(), q.value(1).toString()});
    mt.sort(QStringLiteral("Nitelik"));
    mt.endUpdate();
}

void TercihService::anahtarYaz(const QString& tablo, const QString& anahtar, const QString& deger)
{
    m_dm.DbWrite.exec(QStringLiteral("update %1 set veri = :veri where nitelik = :nitelik").arg(tablo),
                      {{QStringLiteral("veri"), deger}, {QStringLiteral("nitelik"), anahtar}});
}

void TercihService::yonlendirmeYaz(const QString& tablo, const MemTable& mt)
{
    for (int r = 0; r < mt.rowCount(); ++r) {
        const QString veri = mt.value(r, QStringLiteral("Veri")).toString();
        // Compares with the loaded value, so a cell changed and then changed back is not written.
        // VeriEski is not renewed here; until a reload, a second save writes the same rows again.
        if (veri == mt.value(r, QStringLiteral("VeriEski")).toString())
            continue;
        m_dm.DbWrite.exec(QStringLiteral("update %1 set veri = :veri where nitelik = :nitelik").arg(tablo),
                          {{QStringLiteral("veri"), veri},
                           {QStringLiteral("nitelik"), mt.value(r, QStringLiteral("Nitelik")).toString()}});
    }
}

void TercihService::sabitKurYaz(double usd, double eur, double gbp)
{
    m_dm.writeTransaction([&] {
        // The currency code is bound as the row key and the rate as a number, so no rate text is
        // formatted. The three updates stand or fall together.
        const std::pair<const char*, double> kurlar[] = {{"USD", usd}, {"EUR", eur}, {"GBP", gbp}};
        for (const auto& [pb, deger] : kurlar)
            m_dm.DbWrite.exec(QStringLiteral("update parabirimleri set sabitdeger = :d where parabirimi = :pb"),
                              {{QStringLiteral("d"), deger}, {QStringLiteral("pb"), QString::fromLatin1(pb)}});
    });
}

bool sabitKurTanimli(const TDm& dm)
{
    // A rate of 0 counts as not defined.
    return dm.SabitKurUsd != 0 && dm.SabitKurEur != 0;
}

QString sabitKurYokMesaji()
{
    return QStringLiteral("Sistemde tanımlı sabit kur bulunamadığı için bu seçeneği kullanamazsınız!\n"
                          "Lütfen önce Sabit Kur tanımlayınız");
}

void sabitKurTanimla(QWidget* parent)
{
    Dm->ReConn_to_DB();
    // Kept before the dialog opens, because the save below takes the new rates from Dm and a
    // failed write needs the old ones.
    const double usd = Dm->SabitKurUsd, eur = Dm->SabitKurEur, gbp = Dm->SabitKurGbp;
    {
        // The inner block destroys the dialog before the write starts, so an error message does
        // not appear over it.
        TFIslemKuruTanimla dlg(parent);
        dlg.Tip = QStringLiteral("SistemTercihleri");
        dlg.setKurlar(usd, eur, gbp);
        // "ÇIKIŞ" leaves the rates as they were: nothing to write
        if (dlg.exec() != QDialog::Accepted)
            return;
    }
    try {
        TercihService(*Dm).sabitKurYaz(Dm->SabitKurUsd, Dm->SabitKurEur, Dm->SabitKurGbp);
    } catch (const Error& e) {
        // The session must not go on with rates the database refused. Abort then stops the caller
        // once the message has been shown.
        Dm->SabitKurUsd = usd;
        Dm->SabitKurEur = eur;
        Dm->SabitKurGbp = gbp;
        Dialogs::showError(QStringLiteral("Kayıt Tamamlanamadı!"), e);
        throw Abort();
    }
}

// ---- window place -----------------------------------------------------------------------

void formsIniYerOku(QWidget* w, const QString& section)
{
    try {
        const IniFile ini(LoginService::formsIni());
        bool okTop = false, okLeft = false;
        const int top = ini.readString(section, QStringLiteral("Top")).trimmed().toInt(&okTop);
        const int left = ini.readString(section, QStringLiteral("Left")).trimmed().toInt(&okLeft);
        // Moves only when both numbers read; a missing entry gives an empty text, which toInt
        // refuses, so a half-stored place is ignored.
        if (okTop && okLeft)
            w->move(left, top);
    } catch (...) {
        // a damaged file keeps the place the base form gave
    }
}

void formsIniYerYaz(QWidget* w, const QString& section)
{
    try {
        IniFile ini(LoginService::formsIni());
        // For a window, x() and y() include the frame, as move() expects, so the window does not
        // drift by its title bar between openings. A failed write is swallowed and closing goes
        // on.
        ini.writeInteger(section, QStringLiteral("Top"), w->y());
        ini.writeInteger(section, QStringLiteral("Left"), w->x());
    } catch (...) {
    }
}

} // namespace talvo
