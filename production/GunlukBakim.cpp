/*
 * Shows sixteen read-only figures, four measures for each of four periods, above a grid with the
 * details of one of them. "Göster", which also runs when the form is shown, clears everything and
 * then asks GunlukBakimService for one figure after another. A mouse press on a panel reaches
 * eventFilter, which finds the panel's period and measure in m_paneller and has the service fill
 * mt, the table behind the grid. From a grid row, a menu opens the picture of the row's model.
 */
#include "production/GunlukBakim.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "shell/FormAraclari.h"
#include "shell/Screens.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

namespace {
using D = GunlukBakimService::Donem;
using O = GunlukBakimService::Olcu;
const QString kBolum = QStringLiteral("GunlukBakim");
// The order in which the figures are fetched, and so which panels are already filled if a query
// fails. The boxes on screen follow a different order, set in the constructor.
constexpr D kDonemler[] = {D::Dun, D::Bugun, D::Gecen, D::Bu};
constexpr O kOlculer[] = {O::Ue, O::Kesilen, O::Giren, O::Satis};
} // namespace

TFGunlukBakim::TFGunlukBakim(QWidget* parent) : TFBaseForm(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FGunlukBakim"));
    setWindowTitle(QStringLiteral("Günlük Bakım"));
    setWindowState(windowState() | Qt::WindowMaximized);
    auto* root = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    BtnGoster = adliButon(cxGroupBox1, "BtnGoster", QStringLiteral("Göster"));
    BtnCikis = adliButon(cxGroupBox1, "BtnCikis", QStringLiteral("Çıkış"));
    ust->addWidget(BtnGoster);
    ust->addStretch(1);
    ust->addWidget(BtnCikis);
    root->addLayout(ust);

    auto* kutular = new QHBoxLayout;
    const QHash<int, QString> basliklar{{int(D::Dun), QStringLiteral("Dün")},
                                        {int(D::Bugun), QStringLiteral("Bugün")},
                                        {int(D::Bu), QStringLiteral("Bu Hafta")},
                                        {int(D::Gecen), QStringLiteral("Geçen Hafta")}};
    for (const D d : {D::Dun, D::Bugun, D::Bu, D::Gecen}) {
        auto* kutu = new QGroupBox(basliklar.value(int(d)), cxGroupBox1);
        auto* l = new QVBoxLayout(kutu);
        for (const O o : kOlculer) {
            auto* p = new QPlainTextEdit(kutu);
            p->setObjectName(GunlukBakimService::panelAdi(d, o));
            p->setReadOnly(true);
            // A text edit gets its mouse presses on the viewport, not on the outer widget, so the
            // filter is installed there and the viewport is also the key in m_paneller.
            p->viewport()->installEventFilter(this);
            m_paneller.insert(p->viewport(), {d, o});
            l->addWidget(p);
        }
        kutular->addWidget(kutu);
    }
    root->addLayout(kutular);
    GunlukBakimService::alanlar(*mt);
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    const QList<QPair<const char*, const char*>> kolonlar{{"ModelKod", "ModelKod"}, {"StokKod", "StokKod"},
                                                          {"StokUnvan", "Unvan"},   {"Ok1", "Ok1"},
                                                          {"Ok2", "Ok2"},           {"Ok3", "Ok3"},
                                                          {"Miktar", "Miktar"}};
    for (const auto& [f, b] : kolonlar)
        dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(f), QLatin1String(f), QLatin1String(b), 90);
    dbgTV->columnByField(QStringLiteral("Miktar"))->setFooterSum(true);
    dbgTV->setEditable(false);
    dbgTV->setInsertAllowed(false);
    dbgTV->setDeleteAllowed(false);
    dbgTV->setTable(mt);
    root->addWidget(dbgTV, 1);

    pmResim = new QMenu(this);
    pmResim->setObjectName(QStringLiteral("pmResim"));
    QAction* resim = pmResim->addAction(QStringLiteral("Ürün Resmi"));
    resim->setObjectName(QStringLiteral("MnUrunResmi"));
    connectGuarded(resim, &QAction::triggered, this, [this] { UrunResmiClick(); });
    dbgTV->setContextMenuPolicy(Qt::CustomContextMenu);
    connectGuarded(dbgTV, &QWidget::customContextMenuRequested, this,
                   [this](const QPoint& p) { pmResim->popup(dbgTV->mapToGlobal(p)); });
    // A double click opens the same menu as a right click, but just on a row that has a model
    // code. The signal brings a row and no position, hence the cursor's.
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int row) {
        if (row >= 0 && !mt->value(row, QStringLiteral("ModelKod")).toString().trimmed().isEmpty())
            pmResim->popup(QCursor::pos());
    });
    connectGuarded(BtnGoster, &QPushButton::clicked, this, [this] { BtnGosterClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    izgaraDuzeni(dbgTV, kBolum);
}

TFGunlukBakim::~TFGunlukBakim()
{
    // Grid and table are both destroyed after this body, as children of the form; detaching first
    // means the grid no longer refers to the table, whichever goes first.
    dbgTV->setTable(nullptr);
    // Another form may have registered itself in the meantime, and its entry must survive this
    // one's end.
    if (Screens::instance(kSinif) == this)
        Screens::setInstance(kSinif, nullptr);
}

QPlainTextEdit* TFGunlukBakim::panel(D d, O o) const
{
    // Relies on the object names the constructor took from the same panelAdi call, one for each
    // pair of period and measure.
    return findChild<QPlainTextEdit*>(GunlukBakimService::panelAdi(d, o));
}

bool TFGunlukBakim::eventFilter(QObject* o, QEvent* e)
{
    // Any mouse button counts. The event still goes on to the base class, so the panel handles the
    // press as usual, and guarded keeps an error in the query from travelling through Qt's event
    // delivery.
    if (e->type() == QEvent::MouseButtonPress && m_paneller.contains(o)) {
        const auto [d, olcu] = m_paneller.value(o);
        guarded([this, d, olcu] { mmClick(d, olcu); });
    }
    return TFBaseForm::eventFilter(o, e);
}

void TFGunlukBakim::FormShow()
{
    TFBaseForm::FormShow();
    Screens::setInstance(kSinif, this);
    izgaraDuzenleriniOku();
    guarded([this] { BtnGosterClick(); });
}

void TFGunlukBakim::BtnGosterClick()
{
    // The listed rows belong to an earlier panel click, so they go together with the old figures.
    // Blanking all the panels before the first query keeps old and new figures from standing side
    // by side: if the first query for last week fails, the eight panels of yesterday and today are
    // filled and the other eight are empty.
    mt->clear();
    for (const D d : kDonemler)
        for (const O o : kOlculer)
            panel(d, o)->setPlainText(QStringLiteral("\n"));
    // each panel is written as its figure comes, so a failure keeps what was done
    GunlukBakimService s(*Dm, TDm::GetSqlDate());
    // One service object, and so one date, serves all sixteen figures.
    for (const D d : kDonemler)
        for (const O o : kOlculer)
            panel(d, o)->setPlainText(GunlukBakimService::panelMetni(o, s.rakam(d, o)));
}

void TFGunlukBakim::mmClick(D d, O o)
{
    // The periods are worked out from the date at the moment of the click, and the rows replace
    // those of the panel clicked before.
    GunlukBakimService(*Dm, TDm::GetSqlDate()).liste(d, o, *mt);
}

void TFGunlukBakim::UrunResmiClick()
{
    const int row = dbgTV->currentRow();
    // No current row and a row without a model code both end as an empty text and do nothing.
    const QString model = row >= 0 ? mt->value(row, QStringLiteral("ModelKod")).toString().trimmed() : QString();
    if (model.isEmpty())
        return;
    // A false result is answered with a message that the picture screen is not available.
    if (!Screens::runAction(QStringLiteral("UrunResmi"), {{QStringLiteral("ModelKod"), model}}))
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Ürün Resmi")));
}

} // namespace talvo
