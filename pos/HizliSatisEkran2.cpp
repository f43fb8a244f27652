/*
 * Fills and shows the customer display, a borderless window with a picture strip beside a grid of
 * receipt lines. A till calls aktar, which copies the whole receipt into two tables, mtSatis for
 * the grid and mtResim for the pictures, and then redraws the strip. The grid is attached to its
 * table, but the strip has to be filled by hand after a change. All callers share one instance
 * through ornek, and gosterGerekirse decides whether it appears at all.
 */
#include "pos/HizliSatisEkran2.h"

#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "pos/HizliSatisArayuz.h"
#include "pos/HizliSatisFisi.h"
#include "pos/ResimSeridi.h"
#include "shell/BaseForm.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QTreeView>

namespace talvo {

namespace {

// QPointer becomes null by itself when the window is destroyed, so varMi then reports false and
// ornek would build a new window instead of returning a dangling pointer.
QPointer<TFHizliSatisEkran2> g_ornek;

} // namespace

// The field names set here are the keys aktar writes with, so a rename has to be made in both
// places. Tables and widgets are children of the dialog and are deleted with it.
TFHizliSatisEkran2::TFHizliSatisEkran2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FHizliSatisEkran2"));
    setWindowTitle(QStringLiteral("Müşteri Ekranı"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    mtSatis = new MemTable(this);
    mtSatis->addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    mtSatis->addField(QStringLiteral("Unvan"));
    mtSatis->addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0"));
    mtSatis->addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    mtSatis->addField(QStringLiteral("Tutar2"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    mtResim = new MemTable(this);
    mtResim->addField(QStringLiteral("ResimYolu"));
    mtResim->addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));

    auto* l = new QHBoxLayout(this);
    dbgTV2 = new QListWidget(this);
    dbgTV2->setObjectName(QStringLiteral("dbgTV2"));
    dbgTV2->setIconSize(QSize(140, 140));
    dbgTV2->setFixedWidth(185);
    QFont f40 = dbgTV2->font();
    f40.setPixelSize(40);
    dbgTV2->setFont(f40);
    l->addWidget(dbgTV2);

    dbgTV = new GridView(this, QStringLiteral("dbgTV"));
    dbgTV->setTable(mtSatis);
    dbgTV->addColumn(QStringLiteral("dbgTVSiraNo"), QStringLiteral("SiraNo"), QStringLiteral("No"), 50);
    dbgTV->addColumn(QStringLiteral("dbgTVUnvan"), QStringLiteral("Unvan"), QStringLiteral("Ürün"), 300);
    dbgTV->addColumn(QStringLiteral("dbgTVMiktar"), QStringLiteral("Miktar"), QStringLiteral("Miktar"), 90)
        ->setFooterSum(true);
    // Tutar appears under the cash heading and Tutar2 under the instalment one, so the customer
    // sees both prices whichever plan the till has chosen.
    dbgTV->addColumn(QStringLiteral("dbgTVTutar"), QStringLiteral("Tutar"), QStringLiteral("Peşin"), 140)
        ->setFooterSum(true);
    dbgTV->addColumn(QStringLiteral("dbgTVTutar2"), QStringLiteral("Tutar2"), QStringLiteral("Taksit"), 140)
        ->setFooterSum(true);
    QFont f20(QStringLiteral("Tahoma"));
    f20.setPixelSize(20);
    f20.setBold(true);
    dbgTV->setFont(f20);
    l->addWidget(dbgTV, 1);
}

TFHizliSatisEkran2::~TFHizliSatisEkran2() = default;

// Has to run after each change to mtResim, because the strip is a plain list with no link to that
// table.
void TFHizliSatisEkran2::ResimYukle()
{
    resimSeridiDoldur(dbgTV2, *mtResim);
}

// The value returned replaces oDil, so the next call starts from the language this one ended with.
void TFHizliSatisEkran2::DilCevir()
{
    oDil = translateCaptions(this, oDil);
}

// Replaces the whole content and does not merge. Lines without a StokKod are copied too.
void TFHizliSatisEkran2::aktar(const HizliSatisFisi& fis)
{
    mtSatis->beginUpdate();
    mtSatis->clear();
    mtResim->beginUpdate();
    mtResim->clear();
    for (int r = 0; r < fis.mtSatis.rowCount(); ++r) {
        const auto v = [&](const char* f) { return fis.mtSatis.value(r, QLatin1String(f)); };
        mtSatis->appendRow(QVariantMap{{QStringLiteral("SiraNo"), v("SiraNo")},
                                       {QStringLiteral("Unvan"), v("Unvan")},
                                       {QStringLiteral("Miktar"), v("Miktar")},
                                       {QStringLiteral("Tutar"), v("Tutar")},
                                       {QStringLiteral("Tutar2"), v("Tutar2")}});
        mtResim->appendRow(QVariantMap{{QStringLiteral("ResimYolu"), v("Resim")}, {QStringLiteral("SiraNo"), v("SiraNo")}});
    }
    mtSatis->sort(QStringLiteral("SiraNo"));
    // Both tables are sorted by the same key, so the pictures stand in the order of the lines.
    mtResim->sort(QStringLiteral("SiraNo"));
    mtSatis->endUpdate();
    mtResim->endUpdate();
    ResimYukle();
}

// The strip is cleared directly, since emptying mtResim alone would leave the old pictures in
// view.
void TFHizliSatisEkran2::bosalt()
{
    mtSatis->clear();
    mtResim->clear();
    dbgTV2->clear();
}

// Runs at every showing, so a changed language or monitor setting takes effect the next time the
// window appears.
void TFHizliSatisEkran2::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    DilCevir();
    if (Dm)
        pos::monitoreTasi(this, Dm->glbMonitorEkran2);
}

// The window has no parent to delete it, which is why its deletion is tied to aboutToQuit.
TFHizliSatisEkran2* TFHizliSatisEkran2::ornek()
{
    if (!g_ornek) {
        g_ornek = new TFHizliSatisEkran2(nullptr);
        // lives until the program ends
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, g_ornek.data(), &QObject::deleteLater);
    }
    return g_ornek;
}

// Lets a caller ask for the window without creating it, which ornek would do.
bool TFHizliSatisEkran2::varMi()
{
    return !g_ornek.isNull();
}

// The conditions are tested before ornek, so a workstation with one monitor or none assigned (a
// negative number) does not build the window here.
bool TFHizliSatisEkran2::gosterGerekirse()
{
    if (!Dm || pos::monitorlar() < 2 || Dm->glbMonitorEkran2 < 0)
        return false;
    TFHizliSatisEkran2* e = ornek();
    // The geometry is set first so that maximizing fills the chosen monitor and not the primary
    // one.
    e->setGeometry(pos::monitorAlani(Dm->glbMonitorEkran2));
    e->showMaximized();
    return true;
}

} // namespace talvo
