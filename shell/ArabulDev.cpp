/*
 * Builds the first lookup dialog, runs lookups in it and gives out the shared dialogs. Goster
 * takes over the query and field names, loads the grid, works out a window width and blocks in
 * exec() until the user confirms or leaves. FormShow applies that width, so it relies on values
 * Goster set just before. BtnTamamClick has the picked row copied into the strings Goster returns.
 * The dialog is reused, so each lookup must reset what the last one left.
 */
#include "shell/ArabulDev.h"

#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "shell/ArabulDev2.h"
#include "shell/ArabulDevIzgara.h"
#include "shell/ListeleDev.h"
#include "shell/PaylasilanFormlar.h"
#include "shell/Screens.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>
#include <QVBoxLayout>

namespace talvo {

TFArabulDevUnit::TFArabulDevUnit(QWidget* parent) : TFArabulTemeli(parent)
{
    setObjectName(QStringLiteral("FArabulDevUnit"));
    setWindowTitle(QStringLiteral("Arama"));
    resize(519, 526);
    auto* layout = new QVBoxLayout(cxGroupBox1);
    layout->setContentsMargins(4, 4, 4, 4);
    izgara = new ArabulIzgara(15, cxGroupBox1);
    dbg = izgara->dbg;
    layout->addWidget(izgara, 1);

    GrpIslemler = new QGroupBox(QStringLiteral("İşlemler"), cxGroupBox1);
    GrpIslemler->setObjectName(QStringLiteral("GrpIslemler"));
    auto* butonlar = new QHBoxLayout(GrpIslemler);
    BtnTamam = new QPushButton(QStringLiteral("Tamam"), GrpIslemler);
    BtnTamam->setObjectName(QStringLiteral("BtnTamam"));
    // With auto-default on, Enter inside the dialog could press a button by itself; here Enter
    // confirms through enterBasildi instead.
    BtnTamam->setAutoDefault(false);
    cxButton2 = new QPushButton(QStringLiteral("Çıkış"), GrpIslemler);
    cxButton2->setObjectName(QStringLiteral("cxButton2"));
    cxButton2->setAutoDefault(false);
    butonlar->addStretch(1);
    butonlar->addWidget(BtnTamam);
    butonlar->addWidget(cxButton2);
    layout->addWidget(GrpIslemler);

    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); });
    connectGuarded(cxButton2, &QPushButton::clicked, this, [this] { cxButton2Click(); });
    connectGuarded(dbg, &GridView::rowDoubleClicked, this, [this] { BtnTamamClick(); });
    connectGuarded(izgara, &ArabulIzgara::enterBasildi, this, [this] { BtnTamamClick(); });
}

// Throws without a data module. The result strings are not cleared here, so after leaving they can
// still hold an earlier pick: the caller has to read the confirmed flag first.
TDm::ArabulSonuc TFArabulDevUnit::Goster(const QString& sql, const QStringList& alanlar, const QString& genislikler,
                                        const QString& /*tip*/)
{
    if (!Dm)
        throw Error(QStringLiteral("Veritabanı açık değil."));
    gSql = sql;
    gColumnsWith = genislikler;
    // Pointers let one loop fill all eight names; with two names given, value(i) is empty for the
    // other six, which wipes those of the lookup before.
    QString* alan[] = {&gResultField1, &gResultField2, &gResultField3, &gResultField4,
                       &gResultField5, &gResultField6, &gResultField7, &gResultField8};
    for (int i = 0; i < 8; ++i)
        *alan[i] = alanlar.value(i);

    m_tamam = false;
    // The query runs before the window opens: its errors reach the caller of the lookup.
    izgara->yukle(Dm->DbBaglanti, gSql, QStringLiteral("###,###.00"), true);
    m_genislik = 0;
    if (!Hazirlandi) {
        izgara->varsayilanDuzen();
        izgara->genislikleriUygula(gColumnsWith);
    }
    // a saved layout keeps its widths, but no column is narrower than its content
    const int toplam = izgara->icerigeGoreGenislet();
    const QScreen* ekran = screen();
    const int enFazla = ekran ? ekran->availableGeometry().width() : 1600;
    // The columns' width plus 40: 480 gives 520, 100 gives 300, and 3000 on a 1920 wide screen
    // gives 1920. The inner max keeps the upper bound from falling under 300, which std::clamp
    // requires.
    m_genislik = std::clamp(toplam + 40, 300, std::max(300, enFazla));
    m_kendiGenisligi = !Hazirlandi;
    if (IlkKolonaDon)
        izgara->bosAramaKolonundaIlk();
    izgara->aramayiBaslat();
    exec();

    return {m_tamam, m_siraliKonum,
            {gResultString1, gResultString2, gResultString3, gResultString4, gResultString5, gResultString6,
             gResultString7, gResultString8}};
}

void TFArabulDevUnit::FormShow()
{
    TFBaseForm::FormShow();
    // one dialog serves every lookup: a lookup maximised before opens the next one at its size
    if (isMaximized())
        setWindowState(windowState() & ~Qt::WindowMaximized);
    // a new lookup takes its columns' width; a known one its stored size, widened to show them
    if (m_kendiGenisligi || m_genislik > width())
        resize(m_genislik, height());
    // a window widened to its columns stays on the screen
    if (const QScreen* ekran = screen()) {
        const QRect alan = ekran->availableGeometry();
        QPoint yer = pos();
        // QRect::right() is the last pixel inside, hence the + 1: on 0 to 1919 a window 800 wide
        // at x 1500 moves to 1120. The outer max wins when the window is wider than the screen, so
        // its left edge stays visible.
        yer.setX(std::max(alan.left(), std::min(yer.x(), alan.right() + 1 - width())));
        yer.setY(std::max(alan.top(), std::min(yer.y(), alan.bottom() + 1 - height())));
        if (yer != pos())
            move(yer);
    }
    dbg->view()->setFocus();
}

void TFArabulDevUnit::BtnTamamClick()
{
    // Names and targets pair by position, so both lists must keep the same order.
    secileniAl({&gResultField1, &gResultField2, &gResultField3, &gResultField4, &gResultField5, &gResultField6,
                &gResultField7, &gResultField8},
               {&gResultString1, &gResultString2, &gResultString3, &gResultString4, &gResultString5,
                &gResultString6, &gResultString7, &gResultString8});
}

// ---- shared forms --------------------------------------------------------------------

namespace {

// Has the shared forms made when the asked one is not there yet; null when there is still none or
// it is of another class.
template <class T>
T* paylasilanForm(const QString& sinif)
{
    if (!sharedForm(sinif))
        createSharedForms();
    return qobject_cast<T*>(sharedForm(sinif));
}

} // namespace

TFArabulDevUnit* FArabulDevUnit()
{
    return paylasilanForm<TFArabulDevUnit>(QStringLiteral("TFArabulDevUnit"));
}

TFArabulDevUnit2* FArabulDevUnit2()
{
    return paylasilanForm<TFArabulDevUnit2>(QStringLiteral("TFArabulDevUnit2"));
}

TFListeleDev* FListeleDev()
{
    return paylasilanForm<TFListeleDev>(QStringLiteral("TFListeleDev"));
}

void registerLookupDialogs()
{
    Screens::add(QStringLiteral("TFArabulDevUnit"), [](QWidget* parent) { return new TFArabulDevUnit(parent); });
    Screens::add(QStringLiteral("TFArabulDevUnit2"), [](QWidget* parent) { return new TFArabulDevUnit2(parent); });
    Screens::add(QStringLiteral("TFListeleDev"), [](QWidget* parent) { return new TFListeleDev(parent); });
    // The dialog is fetched at each lookup, not now, so this can run before the forms exist; 2
    // picks the second dialog, any other number the first.
    TDm::onArabulPenceresi = [](int tur) -> TDm::ArabulPencere* {
        if (tur == 2)
            return FArabulDevUnit2();
        return FArabulDevUnit();
    };
}

} // namespace talvo
