/*
 * Shows one model's quantities by stock code in small modal windows. The base window builds the
 * grid, the exit button and three columns, of which only the first differs; each derived window
 * supplies its title, size and its own oku(), which reads through OzelStokRenkService. The openers
 * at the end copy the command's arguments into the window and run it, and the read happens when it
 * shows.
 */
#include "reports/stock/OzelStokRenk.h"

#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "reports/stock/OzelStokRenkService.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

TFOzelStokRenkPenceresi::TFOzelStokRenkPenceresi(QWidget* parent, const char* ad, const QString& baslik,
                                                 const QSize& boyut, const QString& ilkSutun)
    : TFBaseForm(parent)
{
    setObjectName(QLatin1String(ad));
    setWindowTitle(baslik);
    // Without a frame there is no title bar to close the window by, hence the exit button below.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(boyut);
    auto* l = new QVBoxLayout(cxGroupBox1);
    l->setContentsMargins(0, 0, 0, 0);
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    dbgTV->setObjectName(QStringLiteral("dbg"));
    // mt has no fields yet; the service adds them on the first read, under the names the columns
    // use here.
    dbgTV->setTable(&mt);
    QFont f = dbgTV->font();
    f.setBold(true);
    dbgTV->setFont(f);
    l->addWidget(dbgTV, 1);
    auto* alt = new QWidget(cxGroupBox1);
    alt->setObjectName(QStringLiteral("cxGroupBox2"));
    alt->setFixedHeight(60);
    auto* a = new QHBoxLayout(alt);
    BtnCikis = new QPushButton(QStringLiteral("ÇIKIŞ"), alt);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    a->addStretch(1);
    a->addWidget(BtnCikis);
    a->addStretch(1);
    l->addWidget(alt);
    // Three equal columns share the window: a width of 332 gives 110 each.
    const int genislik = boyut.width() / 3;
    for (const QString& alan : {ilkSutun, QStringLiteral("StokKod"), QStringLiteral("Miktar")})
        dbgTV->addColumn(QStringLiteral("dbgTV") + alan, alan, alan, genislik);
    dbgTV->columnByField(QStringLiteral("Miktar"))->setDisplayFormat(QStringLiteral("###,##0.00"));
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
}

// The read waits until the window shows because the codes are set only after construction, and a
// virtual oku() called from the constructor would not reach the derived class. Without Dm the
// window opens empty.
void TFOzelStokRenkPenceresi::FormShow()
{
    TFBaseForm::FormShow();
    // a failing read is shown; "ÇIKIŞ" still closes the window
    if (Dm)
        guarded([this] { oku(); });
}

TFOzelStokIstasyonRenk::TFOzelStokIstasyonRenk(QWidget* parent)
    : TFOzelStokRenkPenceresi(parent, "FOzelStokIstasyonRenk", QStringLiteral("OzelStokIstasyonRenk"), QSize(332, 397),
                              QStringLiteral("Tarih"))
{
}

void TFOzelStokIstasyonRenk::oku()
{
    OzelStokRenkService(*Dm).istasyon(ModelKod, IstasyonKod, FasoncuKod, mt);
}

TFOzelStokHamMaddeRenk::TFOzelStokHamMaddeRenk(QWidget* parent)
    : TFOzelStokRenkPenceresi(parent, "FOzelStokHamMaddeRenk", QStringLiteral("Özel Stok HamMadde Renk"),
                              QSize(400, 397), QStringLiteral("DepoKod"))
{
    // The base constructor has already added this column, so only the footer total is left to set.
    GridColumn* m = dbgTV->columnByField(QStringLiteral("Miktar"));
    m->setFooterSum(true);
    m->setFooterFormat(QStringLiteral("###,##0.00"));
}

void TFOzelStokHamMaddeRenk::oku()
{
    OzelStokRenkService(*Dm).hamMadde(ModelKod, mt);
}

namespace {

// The codes must be in place before exec(), since showing the window starts the read. An argument
// missing from the map becomes an empty string. The window lives on the stack and is gone when
// exec() returns.
template <class T>
void ac(const QVariantMap& args)
{
    T w(QApplication::activeWindow());
    w.CinsKod = args.value(QStringLiteral("CinsKod")).toString();
    w.ModelKod = args.value(QStringLiteral("ModelKod")).toString();
    w.IstasyonKod = args.value(QStringLiteral("IstasyonKod")).toString();
    w.FasoncuKod = args.value(QStringLiteral("FasoncuKod")).toString();
    w.exec();
}

} // namespace

void registerOzelStokRenkAcicilari()
{
    Screens::addAction(QStringLiteral("OzelStokIstasyonRenkAc"), ac<TFOzelStokIstasyonRenk>);
    Screens::addAction(QStringLiteral("OzelStokHamMaddeRenkAc"), ac<TFOzelStokHamMaddeRenk>);
}

} // namespace talvo
