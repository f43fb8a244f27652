/*
 * Draws one chosen day of a user's appointments as a grid of time rows and lane columns, beside
 * one or more month calendars. The chosen day is shared state: setTarih changes it, repaints the
 * calendars and has schListeClick read that day through the service into m_gun, from which ciz
 * builds the table anew. Table items carry the appointment ids by which the double click and the
 * menu actions edit or delete. Writes go through yaz, which reads the day again afterwards.
 * Without an open service the grid stays empty and nothing is written.
 */
#include "shell/AjandaGorunumu.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "shell/RandevuDuzenle.h"

#include <QAction>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTextCharFormat>
#include <QVBoxLayout>

namespace talvo {

namespace {

constexpr int kDilimDk = 30;   // minutes of one row of the day grid
constexpr int kIdRol = Qt::UserRole;

// Row 0 is for all-day appointments and the rest are slots of kDilimDk minutes: a working day of
// ten hours would give 1 + 600 / 30 = 21 rows.
int satirSayisi()
{
    return 1 + AjandaGorunumu::isBaslangici().secsTo(AjandaGorunumu::isBitisi()) / 60 / kDilimDk;
}

QString zaman(const QTime& t)
{
    return t.toString(QStringLiteral("HH:mm"));
}

} // namespace

bool AjandaGorunumu::tatilMi(const QDate& d)
{
    if (d.dayOfWeek() == Qt::Sunday)
        return true;
    // the national days that fall on the same date every year
    static const int gunler[][2] = {{1, 1}, {4, 23}, {5, 1}, {5, 19}, {7, 15}, {8, 30}, {10, 29}};
    for (const auto& g : gunler)
        if (d.month() == g[0] && d.day() == g[1])
            return true;
    return false;
}

// The slot row that holds t: 45 minutes after the start of the day gives 1 + 45 / 30 = 2. The
// clamp puts times outside the working hours on the first or last slot, so such an appointment
// still shows and a timed one cannot land in row 0.
int AjandaGorunumu::satirOf(const QTime& t)
{
    const int dk = isBaslangici().secsTo(t) / 60;
    return std::clamp(1 + (dk < 0 ? 0 : dk / kDilimDk), 1, satirSayisi() - 1);
}

// Start time of a slot row, the reverse of satirOf: row 3 is 60 minutes after the start of the
// day. Row 0 gives the same time as row 1.
QTime AjandaGorunumu::saatOf(int row)
{
    return isBaslangici().addSecs(std::max(0, row - 1) * kDilimDk * 60);
}

AjandaGorunumu::AjandaGorunumu(int months, QWidget* parent) : QWidget(parent), m_tarih(QDate::currentDate())
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* nav = new QVBoxLayout;
    nav->setContentsMargins(0, 0, 0, 0);
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    // At least one calendar is made whatever months says, because later code takes
    // m_takvimler.first() without a test.
    for (int i = 0; i < std::max(1, months); ++i) {
        auto* c = new QCalendarWidget(this);
        c->setObjectName(QStringLiteral("dnTakvim%1").arg(i + 1));
        c->setLocale(tr);
        c->setFirstDayOfWeek(Qt::Monday);
        c->setSelectionMode(QCalendarWidget::NoSelection);
        c->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        c->setNavigationBarVisible(i == 0);
        if (i > 0) {
            // the following months have no navigation bar of their own: their name above them
            auto* ad = new QLabel(this);
            ad->setObjectName(QStringLiteral("lblAy%1").arg(i + 1));
            ad->setAlignment(Qt::AlignHCenter);
            nav->addWidget(ad);
            // The first calendar has no label, so the label of calendar i is m_ayAdlari[i - 1];
            // takvimBoya relies on this and fills in the text.
            m_ayAdlari << ad;
        }
        // the months follow the first one
        const QDate ay = m_tarih.addMonths(i);
        c->setCurrentPage(ay.year(), ay.month());
        connectGuarded(c, &QCalendarWidget::clicked, this, [this](QDate d) { setTarih(d); });
        nav->addWidget(c);
        m_takvimler << c;
    }
    nav->addStretch(1);
    // The first calendar alone drives the paging of the others. It is connected after the pages
    // are set, so the setup above does not run sayfaKaydir.
    connectGuarded(m_takvimler.first(), &QCalendarWidget::currentPageChanged, this,
                   [this](int y, int m) { sayfaKaydir(y, m); });
    row->addLayout(nav);

    m_tablo = new QTableWidget(satirSayisi(), 1, this);
    m_tablo->setObjectName(QStringLiteral("tvGun"));
    m_tablo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tablo->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tablo->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    QStringList saatler{QStringLiteral("Tüm gün")};
    for (int r = 1; r < satirSayisi(); ++r)
        saatler << zaman(saatOf(r));
    m_tablo->setVerticalHeaderLabels(saatler);
    row->addWidget(m_tablo, 1);
    connectGuarded(m_tablo, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) { ciftTik(r, c); });
    connectGuarded(m_tablo, &QTableWidget::cellClicked, this, [this] { schListeClick(); });

    m_yeni = new QAction(QStringLiteral("Yeni Randevu"), m_tablo);
    m_yeni->setObjectName(QStringLiteral("actYeniRandevu"));
    m_duzenle = new QAction(QStringLiteral("Düzenle"), m_tablo);
    m_duzenle->setObjectName(QStringLiteral("actDuzenle"));
    m_sil = new QAction(QStringLiteral("Sil"), m_tablo);
    m_sil->setObjectName(QStringLiteral("actSil"));
    m_sil->setShortcut(QKeySequence::Delete);
    // Delete works only while the table itself has the focus, so the key pressed in another widget
    // of the window removes no appointment.
    m_sil->setShortcutContext(Qt::WidgetShortcut);
    m_tablo->addActions({m_yeni, m_duzenle, m_sil});
    m_tablo->setContextMenuPolicy(Qt::ActionsContextMenu);
    connectGuarded(m_yeni, &QAction::triggered, this, [this] {
        // With no current cell the row and column are -1; they become 0, which is the all-day row
        // of the first lane.
        const int r = std::max(0, m_tablo->currentRow());
        ciftTik(r, std::max(0, m_tablo->currentColumn()));
    });
    connectGuarded(m_duzenle, &QAction::triggered, this, [this] {
        if (const int id = seciliRandevu())
            duzenle(id);
    });
    connectGuarded(m_sil, &QAction::triggered, this, [this] {
        if (const int id = seciliRandevu())
            sil(id);
    });

    // Every edit, new or existing, passes through this callable. It returns false on cancel and
    // leaves r as it was; callers save only on true.
    duzenleyici = [this](Randevu& r) {
        TFrmRandevu dlg(this);
        dlg.yukle(r);
        if (dlg.exec() != QDialog::Accepted)
            return false;
        r = dlg.randevu();
        return true;
    };
    takvimBoya();
    ciz();
}

AjandaGorunumu::~AjandaGorunumu() = default;

// Keeps a plain pointer to the service, which must outlive its use here; null disconnects the view
// and draws an empty day.
void AjandaGorunumu::baglan(AjandaService* service, const QString& kullanici)
{
    m_service = service;
    m_kullanici = kullanici;
    schListeClick();
}

void AjandaGorunumu::veritabaniAc(TDm& dm, bool goster, const QDate& bugun)
{
    // The pointer is dropped before its owner is reset, so that setTarih below cannot read through
    // a destroyed service.
    baglan(nullptr, QString());
    m_sahip.reset();
    setTarih(bugun);
    if (goster && !dm.DbAjandaYol.isEmpty()) {
        auto ajanda = std::make_unique<AjandaService>(dm);
        try {
            ajanda->ac(dm.DbAjandaYol);
            // Ownership is taken only after ac succeeded. After a failure m_sahip stays null and
            // the last step connects no service.
            m_sahip = std::move(ajanda);
        } catch (const Error& e) {
            // the menu opens all the same, with an empty agenda
            Dialogs::showError(QStringLiteral("Ajanda açılamadı."), e);
        }
    }
    guarded([&] { baglan(m_sahip.get(), dm.glbKullaniciAdi); });
}

void AjandaGorunumu::setTarih(const QDate& d)
{
    if (!d.isValid())
        return;
    m_tarih = d;
    // a day outside the months shown brings its month to the front
    const QDate ilk(m_takvimler.first()->yearShown(), m_takvimler.first()->monthShown(), 1);
    // With March to May shown, 10 June is not before 1 March but is past the limit of 1 June, so
    // the first calendar turns to June and sayfaKaydir brings July and August after it. A day in
    // April turns no page.
    if (d < ilk || d >= ilk.addMonths(int(m_takvimler.size())))
        m_takvimler.first()->setCurrentPage(d.year(), d.month());
    takvimBoya();
    schListeClick();
}

void AjandaGorunumu::sayfaKaydir(int year, int month)
{
    if (m_kaydiriliyor)
        return;
    m_kaydiriliyor = true;
    // Clears the flag on every way out; left set after an exception, it would block all later
    // paging.
    const auto done = qScopeGuard([this] { m_kaydiriliyor = false; });
    const QDate ilk(year, month, 1);
    for (int i = 1; i < m_takvimler.size(); ++i) {
        const QDate ay = ilk.addMonths(i);
        m_takvimler[i]->setCurrentPage(ay.year(), ay.month());
    }
    takvimBoya();
}

// Holidays red, the chosen day marked, in every month shown.
void AjandaGorunumu::takvimBoya()
{
    QTextCharFormat normal;
    QTextCharFormat tatil;
    tatil.setForeground(QColor(200, 0, 0));
    QTextCharFormat secili;
    secili.setFontWeight(QFont::Bold);
    secili.setBackground(QColor(255, 210, 120));
    for (QCalendarWidget* c : std::as_const(m_takvimler)) {
        // A null date clears all date formats of the calendar, so the mark of the previously
        // chosen day goes away.
        c->setDateTextFormat(QDate(), QTextCharFormat());
        c->setWeekdayTextFormat(Qt::Saturday, normal);
        c->setWeekdayTextFormat(Qt::Sunday, tatil);
        const QDate ilk(c->yearShown(), c->monthShown(), 1);
        // The range runs past both ends of the month because a page also shows days of its
        // neighbours. Sundays are left out, as the weekday format already colours them.
        for (QDate d = ilk.addDays(-7); d < ilk.addMonths(1).addDays(14); d = d.addDays(1))
            if (tatilMi(d) && d.dayOfWeek() != Qt::Sunday)
                c->setDateTextFormat(d, tatil);
        if (const int i = int(m_takvimler.indexOf(c)); i > 0)
            m_ayAdlari[i - 1]->setText(QLocale(QLocale::Turkish, QLocale::Turkey).toString(ilk, QStringLiteral("MMMM yyyy")));
        // Merged into the existing format, so a chosen holiday keeps its red text under the mark.
        QTextCharFormat f = c->dateTextFormat(m_tarih);
        f.merge(secili);
        c->setDateTextFormat(m_tarih, f);
    }
}

void AjandaGorunumu::schListeClick()
{
    // The day is emptied first and drawn by the guard on leaving, so a read that throws leaves an
    // empty grid and not the appointments of another day.
    m_gun = AjandaGunu{};
    const auto draw = qScopeGuard([this] { ciz(); });
    if (m_service && m_service->acik())
        m_gun = m_service->gunuOku(m_kullanici, m_tarih);
}

void AjandaGorunumu::ciz()
{
    // Spans outlive clearContents, so they are removed separately; otherwise old ones would cover
    // cells of the new day.
    m_tablo->clearSpans();
    m_tablo->clearContents();
    const int lanes = std::max<int>(1, int(m_gun.seritler.size()));
    m_tablo->setColumnCount(lanes);
    QStringList basliklar;
    for (const AjandaSeridi& s : std::as_const(m_gun.seritler))
        basliklar << s.resourceName;
    while (basliklar.size() < lanes)
        basliklar << QString();
    m_tablo->setHorizontalHeaderLabels(basliklar);

    const int rows = satirSayisi();
    // Marks which item covers each cell, including the rows below its first one, where the table
    // itself holds no item.
    QList<QList<QTableWidgetItem*>> dolu(rows, QList<QTableWidgetItem*>(lanes, nullptr));
    for (const Randevu& r : std::as_const(m_gun.randevular)) {
        // An appointment whose lane is not in the list falls into the first column.
        int col = 0;
        for (int i = 0; i < m_gun.seritler.size(); ++i)
            if (m_gun.seritler[i].uniqueId == r.resourceId)
                col = i;
        const int first = r.allDay ? 0 : satirOf(r.start.time());
        // One minute is taken off the end so that an appointment ending on a slot boundary does
        // not fill the next slot: from 60 to 120 minutes after the start of the day gives rows 3
        // to 4. One that ends on a later date runs to the last row.
        const int last = r.allDay ? 0
                         : r.end.date() > r.start.date() ? rows - 1
                                                         : std::max(first, satirOf(r.end.time().addSecs(-60)));
        const QString text = r.allDay ? r.subject
                                      : QStringLiteral("%1-%2 %3").arg(zaman(r.start.time()), zaman(r.end.time()), r.subject);
        if (QTableWidgetItem* var = dolu[first][col]) {
            // overlapping appointments of one lane share the cell
            var->setText(var->text() + QLatin1Char('\n') + text);
            continue;
        }
        auto* item = new QTableWidgetItem(text);
        item->setData(kIdRol, r.uniqueId);
        item->setBackground(TFrmRandevu::etiketRengi(r.label));
        item->setToolTip(r.description.isEmpty() ? text : text + QLatin1Char('\n') + r.description);
        m_tablo->setItem(first, col, item);
        int span = 0;
        // The span stops before a cell that is already taken, so two spans never overlap.
        for (int row = first; row <= last && !dolu[row][col]; ++row, ++span)
            dolu[row][col] = item;
        if (span > 1)
            m_tablo->setSpan(first, col, span, 1);
    }
}

// Returns 0 for an empty cell and also for row or column -1, so callers can test the id alone.
int AjandaGorunumu::randevuAt(int row, int column) const
{
    const QTableWidgetItem* item = m_tablo->item(row, column);
    return item ? item->data(kIdRol).toInt() : 0;
}

int AjandaGorunumu::seciliRandevu() const
{
    return randevuAt(m_tablo->currentRow(), m_tablo->currentColumn());
}

void AjandaGorunumu::ciftTik(int row, int column)
{
    if (const int id = randevuAt(row, column)) {
        duzenle(id);
        return;
    }
    const QString yer = column >= 0 && column < m_gun.seritler.size() ? m_gun.seritler[column].resourceName : QString();
    if (row <= 0) {
        Randevu r;
        r.allDay = true;
        r.start = QDateTime(m_tarih, QTime(0, 0));
        // An all-day appointment runs from midnight to the next midnight.
        r.end = r.start.addDays(1);
        r.location = yer;
        AutoEdit = false;
        if (m_service && m_service->acik() && duzenleyici(r))
            kaydet(r);
        return;
    }
    yeniRandevu(QDateTime(m_tarih, saatOf(row)), yer);
}

void AjandaGorunumu::yeniRandevu(const QDateTime& start, const QString& yer)
{
    if (!m_service || !m_service->acik())
        return;
    Randevu r;
    r.start = start;
    r.end = start.addSecs(kDilimDk * 60);
    r.location = yer;
    AutoEdit = false;
    if (duzenleyici(r))
        kaydet(r);
}

void AjandaGorunumu::duzenle(int uniqueId)
{
    if (!m_service || !m_service->acik())
        return;
    Randevu r = m_service->oku(uniqueId);
    // An id of 0 means the appointment could not be read, for instance because it was deleted
    // meanwhile; the day is read again instead of opening the editor.
    if (r.uniqueId == 0) {
        schListeClick();
        return;
    }
    // a cancelled edit clears the flag as a saved one does
    AutoEdit = true;
    const auto done = qScopeGuard([this] { AutoEdit = false; });
    if (duzenleyici(r))
        kaydet(r);
}

void AjandaGorunumu::kaydet(const Randevu& r)
{
    yaz(QStringLiteral("Kayıt Tamamlanamadı!"), [&] { m_service->kaydet(r, m_kullanici); });
}

void AjandaGorunumu::sil(int uniqueId)
{
    if (!m_service || !m_service->acik())
        return;
    if (!Dialogs::askYesNo(QStringLiteral("Seçili randevu silinsin mi?")))
        return;
    yaz(QStringLiteral("Silme İşlemi Tamamlanamadı!"), [&] { m_service->sil(uniqueId); });
}

// The day is read again whatever happened; the failure is told after the transaction ended.
void AjandaGorunumu::yaz(const QString& hataMetni, const std::function<void()>& work)
{
    try {
        work();
    } catch (const Abort&) {
        // An Abort goes on to the caller with no message and no new reading of the day.
        throw;
    } catch (const Error& e) {
        schListeClick();
        Dialogs::showError(hataMetni, e);
        return;
    }
    schListeClick();
}

} // namespace talvo
