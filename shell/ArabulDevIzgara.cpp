/*
 * Holds one query's rows in memory and shows them through a fixed set of prepared columns, one of
 * which at a time is the search column. yukle binds fields to columns and has to run before the
 * search starts; aramaHazirla stores the starting search, bosAramaKolonundaIlk may move it to a
 * filled column and aramayiBaslat applies it. Header clicks, typing and filtrele all end in
 * filtreyiYenile. That method reads the text from EdFiltre and the column from m_aramaKolonu, so
 * both must be set before it runs.
 */
#include "shell/ArabulDevIzgara.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

namespace talvo {

namespace {

const QString kKarisikIsaret = QStringLiteral("#$");
constexpr char16_t kKarisikAnahtar = 0x0F;
// The unscrambled display of the first column; no query field can be named so.
const QString kCozulmusAlan = QStringLiteral("#cozulmus");

// XOR with a fixed key is its own inverse, so the same function scrambles and unscrambles: 'A'
// (0x41) becomes 'N' (0x4E), and 'N' becomes 'A' again.
QString xorla(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        c = QChar(static_cast<char16_t>(c.unicode() ^ kKarisikAnahtar));
    return out;
}

} // namespace

QString AlanMetni(const QVariant& v)
{
    return fmt::valueToStr(v);
}

QString CozulmusMetin(const QString& value)
{
    // Text no longer than the marker comes back as it is, so at least one character is left to
    // unscramble. "#$N" gives "A", while "N" stays "N".
    if (value.size() <= kKarisikIsaret.size() || !value.startsWith(kKarisikIsaret))
        return value;
    return xorla(value.mid(kKarisikIsaret.size()));
}

QString KarisikMetin(const QString& value)
{
    return kKarisikIsaret + xorla(value);
}

ArabulIzgara::ArabulIzgara(int kolonSayisi, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlArama"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* satir = new QHBoxLayout;
    LblAranan = new QLabel(this);
    LblAranan->setObjectName(QStringLiteral("LblAranan"));
    EdFiltre = new QLineEdit(this);
    EdFiltre->setObjectName(QStringLiteral("EdFiltre"));
    EdFiltre->setClearButtonEnabled(true);
    satir->addWidget(LblAranan);
    satir->addWidget(EdFiltre, 1);
    layout->addLayout(satir);

    mt = new MemTable(this);
    dbg = new GridView(this, QStringLiteral("dbg"));
    dbg->setTable(mt);
    dbg->setFilterRowVisible(true);
    layout->addWidget(dbg, 1);
    // Columns are appended in creation order, so kolonlar[i] is the column with logical index i.
    // The header's click handler and m_aramaKolonu rely on that.
    for (int i = 1; i <= kolonSayisi; ++i) {
        GridColumn* c = dbg->addColumn(QStringLiteral("dbgTVDBColumn%1").arg(i), QString());
        c->setVisible(false);
        kolonlar << c;
    }

    connectGuarded(EdFiltre, &QLineEdit::textChanged, this, [this] { filtreyiYenile(); });
    // Runs after the grid's own sort on the same click: the sorted column is searched.
    connectGuarded(dbg->view()->header(), &QHeaderView::sectionClicked, this,
                   [this](int logical) { aramaKolonunuSec(logical); });
    dbg->view()->installEventFilter(this);
    EdFiltre->installEventFilter(this);
}

void ArabulIzgara::yukle(DbConnection& db, const QString& sql, const QString& sayiBicimi, bool coz)
{
    // The query runs before the grid is touched, so an error in it leaves the rows and columns of
    // the previous lookup in place.
    SqlQuery q = db.query(sql);
    q.exec();
    dbg->setTable(nullptr);   // no rebuilds while the rows and columns change
    // The old filter holds a field index of the previous query, which may mean another field in
    // the new rows.
    mt->setFilter({});
    mt->loadFrom(q);
    // Counted before the extra display field is added below, so that field is never bound as a
    // column of its own.
    const int alanSayisi = mt->fieldCount();

    // One value that changes when unscrambled is enough to treat the whole first column as
    // scrambled.
    bool karisik = false;
    if (coz && alanSayisi > 0)
        for (int r = 0; r < mt->rowCount() && !karisik; ++r)
            karisik = CozulmusMetin(mt->value(r, 0).toString()) != mt->value(r, 0).toString();
    if (karisik) {
        mt->beginUpdate();
        // The readable text goes into a field of its own. Field 0 keeps the stored value, which a
        // pick by the query's field name returns.
        const int f = mt->addField(kCozulmusAlan);
        for (int r = 0; r < mt->rowCount(); ++r)
            mt->setValue(r, f, CozulmusMetin(mt->value(r, 0).toString()));
        mt->endUpdate();
    }

    // Fields and columns pair up as far as both reach. With 13 columns, a query of 4 fields fills
    // 4 and hides 9, and a query of 20 fields shows its first 13.
    m_bagli = std::min<int>(alanSayisi, static_cast<int>(kolonlar.size()));
    for (int i = 0; i < kolonlar.size(); ++i) {
        GridColumn* c = kolonlar[i];
        if (i >= m_bagli) {
            c->setVisible(false);
            c->setFieldName(QString());
            continue;
        }
        const MemTable::Field& alan = mt->field(i);
        c->setFieldName(i == 0 && karisik ? kCozulmusAlan : alan.name);
        c->setCaption(alan.name);
        const int tip = alan.type.id();
        c->setDisplayFormat(tip == QMetaType::Double || tip == QMetaType::Float ? sayiBicimi : QString());
        c->setVisible(true);
    }
    // A search column chosen for the previous query must not carry over; with -1 no filter applies
    // until a new column is chosen.
    m_aramaKolonu = -1;
    LblAranan->clear();
    dbg->setTable(mt);   // also forgets the previous lookup's sorting
}

void ArabulIzgara::varsayilanDuzen()
{
    dbg->setGroupColumns({});
    // Going from left to right, a column is moved into place i while places 0 to i-1 are already
    // final, so later moves do not disturb them.
    for (int i = 0; i < kolonlar.size(); ++i)
        dbg->moveColumn(kolonlar[i], i);
}

int ArabulIzgara::genislikleriUygula(const QString& liste)
{
    const QStringList parcalar = liste.split(QLatin1Char(','));
    int toplam = 0;
    for (int i = 0; i < m_bagli; ++i) {
        bool ok = false;
        // Missing, empty and non-numeric parts fail the conversion. For three bound columns
        // "80,,abc" sets the first to 80 and leaves the other two alone; 0 is accepted and a
        // negative number is ignored.
        const int w = parcalar.value(i).trimmed().toInt(&ok);
        if (ok && w >= 0)
            kolonlar[i]->setWidth(w);
        toplam += kolonlar[i]->width();
    }
    return toplam;
}

int ArabulIzgara::icerigeGoreGenislet(int satir, int ust)
{
    const QFontMetrics rows = dbg->view()->fontMetrics();
    const QFontMetrics header = dbg->view()->header()->fontMetrics();
    // the cell's margins and the sort arrow beside a caption
    const int pay = 2 * (dbg->view()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 8;
    const int okPayi = dbg->view()->style()->pixelMetric(QStyle::PM_HeaderMarkSize) + 8;
    const int n = std::min(satir, mt->rowCount());
    int toplam = 0;
    for (int i = 0; i < m_bagli; ++i) {
        GridColumn* c = kolonlar[i];
        const int f = mt->fieldIndex(c->fieldName());
        int en = header.horizontalAdvance(c->caption()) + okPayi;
        for (int r = 0; r < n && f >= 0; ++r)
            en = std::max(en, rows.horizontalAdvance(c->displayText(mt->value(r, f))) + pay);
        // The limit applies to the wanted width, not to the present one. With a limit of 400 and
        // content of 500, a column of 120 grows to 400 and one of 450 stays at 450.
        en = std::min(en, ust);
        if (c->width() < en)
            c->setWidth(en);
        toplam += c->width();
    }
    return toplam;
}

void ArabulIzgara::aramaHazirla(int konum, const QString& filtre, bool etkin)
{
    // Hidden columns count as well, so an accepted position can still lie on a column that the
    // query does not fill. The check comes first, so a refused position leaves the stored search
    // unchanged.
    if (konum < 0 || konum >= dbg->columnCount())
        throw Error(QStringLiteral("Arama kolonu %1 ızgarada yok.").arg(konum));
    m_hazirKonum = konum;
    m_hazirFiltre = filtre;
    m_hazirEtkin = etkin;
}

void ArabulIzgara::bosAramaKolonundaIlk()
{
    const GridColumn* c = dbg->columnAt(m_hazirKonum);
    if (c && c->isVisible())
        return;
    // Searches in display order from the left. When no column is visible, the stored position
    // stays and aramayiBaslat starts without sorting.
    for (int konum = 0; konum < dbg->columnCount(); ++konum)
        if (dbg->columnAt(konum)->isVisible()) {
            m_hazirKonum = konum;
            return;
        }
}

void ArabulIzgara::aramayiBaslat()
{
    {
        // The search column is not chosen yet; the filter runs when aramaKolonunuSec is reached
        // below.
        const QSignalBlocker sessiz(EdFiltre);
        EdFiltre->setText(m_hazirEtkin ? m_hazirFiltre : QString());
    }
    // m_hazirKonum is a display position, while the header signal needs the logical index.
    // Emitting the signal takes the path of a real click, so sorting, caption and filter follow in
    // that order.
    GridColumn* c = dbg->columnAt(m_hazirKonum);
    if (c && c->isVisible())
        emit dbg->view()->header()->sectionClicked(c->index());   // the grid sorts it ascending
    else
        aramaKolonunuSec(c ? c->index() : -1);
    ilkSatiraGit();
}

void ArabulIzgara::aramaKolonunuSec(int logical)
{
    m_aramaKolonu = logical;
    // value() gives null for -1 or an index past the end, which clears the caption and then the
    // filter.
    GridColumn* c = kolonlar.value(logical);
    LblAranan->setText(c && c->isVisible() ? c->caption() : QString());
    filtreyiYenile();
}

void ArabulIzgara::filtrele(int konum, const QString& metin)
{
    GridColumn* c = dbg->columnAt(konum);
    m_aramaKolonu = c ? c->index() : -1;
    // Without the block a changed text would run the filter once through textChanged and again
    // through the call below.
    const QSignalBlocker sessiz(EdFiltre);
    EdFiltre->setText(metin);
    filtreyiYenile();
}

void ArabulIzgara::filtreyiYenile()
{
    const QString aranan = searchFold(EdFiltre->text());
    GridColumn* c = kolonlar.value(m_aramaKolonu);
    const int f = c && !c->fieldName().isEmpty() ? mt->fieldIndex(c->fieldName()) : -1;
    // Empty text or a column without a field means no filter. It is removed only if one is set,
    // which spares the grid a needless refresh.
    if (aranan.isEmpty() || f < 0) {
        if (mt->isFiltered())
            mt->setFilter({});
    } else {
        // Plain substring of the shown text: quotes, "%" and "_" are ordinary characters.
        mt->setFilter([c, f, aranan](const MemTable& t, int row) {
            const QVariant& v = t.value(row, f);
            // Strings are searched as stored, other types as the column displays them, so a number
            // or date is found by what the user sees.
            const QString metin = v.typeId() == QMetaType::QString ? v.toString() : c->displayText(v);
            return searchFold(metin).contains(aranan);
        });
    }
    ilkSatiraGit();
}

void ArabulIzgara::ilkSatiraGit()
{
    // A current row that is still valid is kept. Otherwise the first row in display order is
    // taken, so a pick works without a click in the grid.
    if (dbg->currentRow() >= 0)
        return;
    const QList<int> satirlar = dbg->displayedRows();
    if (!satirlar.isEmpty())
        dbg->setCurrentRow(satirlar.first());
}

int ArabulIzgara::siraliKolonKonumu() const
{
    const QHeaderView* header = dbg->view()->header();
    if (!header->isSortIndicatorShown() || header->sortIndicatorSection() < 0)
        return 0;
    // Turns the logical sort column into its display position: column 4 dragged to the far left
    // gives 0. The result suits aramaHazirla, which also takes positions.
    return std::max(0, header->visualIndex(header->sortIndicatorSection()));
}

int ArabulIzgara::alanIndeksi(const QString& ad) const
{
    const int f = mt->fieldIndex(ad);
    // The internal display field is refused like an unknown name, so a caller can only reach
    // fields of the query.
    if (f < 0 || ad == kCozulmusAlan)
        throw Error(QStringLiteral("Sorguda '%1' alanı yok.").arg(ad), QStringLiteral("EDatabaseError"));
    return f;
}

QString ArabulIzgara::degerMetni(int row, const QString& alan) const
{
    return AlanMetni(mt->value(row, alanIndeksi(alan)));
}

void ArabulIzgara::kapat()
{
    // The grid is detached first so that it does not follow the table while it is emptied. The
    // filter goes before the fields it refers to.
    dbg->setTable(nullptr);
    mt->setFilter({});
    mt->clearAll();
    dbg->setTable(mt);
}

bool ArabulIzgara::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (watched == dbg->view() || watched == EdFiltre)) {
            // Enter is consumed here and passed on as a signal, so the key does not travel on to
            // the dialog's default button. What Enter means is left to the owner of this widget.
            emit enterBasildi();
            return true;
        }
        if (watched == EdFiltre && key->key() == Qt::Key_Down) {
            dbg->view()->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace talvo
