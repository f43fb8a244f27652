/*
 * Lets the operator move users between an available list and an assigned list for one code.
 * FormShow loads both tables through KullaniciListesiService, the arrows move rows between them in
 * memory, and BtnTamamClick saves the names on the right. The subclass supplies the list kind and
 * the code through liste() and kod(). Moves are not stored until the save, so leaving by the other
 * button discards them.
 */
#include "stock/KullaniciSecimi.h"

#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "stock/StokOrtak.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

// The order of the fields matters: rows are appended by position, and atananKullanicilar reads the
// user name from column 0.
void alanlar(MemTable& mt)
{
    mt.addField(QStringLiteral("KullaniciAdi"));
    mt.addField(QStringLiteral("Unvan"));
}

// The grid's name is put before the column names, so the two grids get distinct ones such as
// dbgKaynakUnvan and dbgHedefUnvan while showing the same fields.
GridView* izgara(QWidget* parent, const char* name, MemTable* mt)
{
    auto* g = new GridView(parent, QString::fromLatin1(name));
    g->addColumn(QString::fromLatin1(name) + QStringLiteral("KullaniciAdi"), QStringLiteral("KullaniciAdi"),
                 QStringLiteral("Kullanıcı Adı"), 120);
    g->addColumn(QString::fromLatin1(name) + QStringLiteral("Unvan"), QStringLiteral("Unvan"), QStringLiteral("Unvan"), 160);
    g->setTable(mt);
    return g;
}

} // namespace

TFKullaniciSecimi::TFKullaniciSecimi(QWidget* parent) : TFBaseForm(parent)
{
    resize(640, 420);
    alanlar(mt_KaynakKullanici);
    alanlar(mt_HedefKullanici);
    auto* l = new QGridLayout(cxGroupBox1);
    dbgKaynak = izgara(cxGroupBox1, "dbgKaynak", &mt_KaynakKullanici);
    dbgHedef = izgara(cxGroupBox1, "dbgHedef", &mt_HedefKullanici);
    BtnSonraki = new QToolButton(cxGroupBox1);
    BtnSonraki->setObjectName(QStringLiteral("BtnSonraki"));
    BtnSonraki->setArrowType(Qt::RightArrow);
    BtnSonraki->setToolTip(QStringLiteral("Sonraki Kayıt"));
    BtnOnceki = new QToolButton(cxGroupBox1);
    BtnOnceki->setObjectName(QStringLiteral("BtnOnceki"));
    BtnOnceki->setArrowType(Qt::LeftArrow);
    BtnOnceki->setToolTip(QStringLiteral("Önceki Kayıt"));
    auto* oklar = new QVBoxLayout;
    oklar->addStretch(1);
    oklar->addWidget(BtnSonraki);
    oklar->addWidget(BtnOnceki);
    oklar->addStretch(1);
    BtnTamam = new QPushButton(QStringLiteral("Tamam"), cxGroupBox1);
    BtnTamam->setObjectName(QStringLiteral("BtnTamam"));
    BtnCikis = new QPushButton(QStringLiteral("Çıkış"), cxGroupBox1);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(BtnTamam);
    dugmeler->addWidget(BtnCikis);
    l->addWidget(dbgKaynak, 0, 0);
    l->addLayout(oklar, 0, 1);
    l->addWidget(dbgHedef, 0, 2);
    l->addLayout(dugmeler, 1, 0, 1, 3);

    connectGuarded(BtnSonraki, &QToolButton::clicked, this, [this] { BtnSonrakiClick(); });
    connectGuarded(BtnOnceki, &QToolButton::clicked, this, [this] { BtnOncekiClick(); });
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { reject(); });
}

// Loads on showing rather than in the constructor, because liste() and kod() are pure virtual and
// the subclass part does not exist yet while this constructor runs.
void TFKullaniciSecimi::FormShow()
{
    TFBaseForm::FormShow();
    // Both tables are emptied first, so showing the dialog again does not add the users a second
    // time.
    mt_KaynakKullanici.clear();
    mt_HedefKullanici.clear();
    if (!Dm)
        return;
    KullaniciListesiService s(*Dm, liste());
    mt_KaynakKullanici.beginUpdate();
    for (const Kullanici& k : s.tumKullanicilar())
        mt_KaynakKullanici.appendRow(QVariantList{k.kullaniciadi, k.unvan});
    mt_KaynakKullanici.endUpdate();
    // The left table starts with all users and loses those already assigned, so an assigned user
    // is not offered again. This needs the left table to be filled before this loop.
    for (const Kullanici& k : s.atananlar(kod())) {
        mt_HedefKullanici.appendRow(QVariantList{k.kullaniciadi, k.unvan});
        const int i = mt_KaynakKullanici.locate(QStringLiteral("KullaniciAdi"), k.kullaniciadi);
        if (i >= 0)
            mt_KaynakKullanici.removeRow(i);
    }
    if (mt_KaynakKullanici.rowCount() > 0)
        dbgKaynak->setCurrentRow(0);
    if (mt_HedefKullanici.rowCount() > 0)
        dbgHedef->setCurrentRow(0);
    formMonitorunaYerlestir(this);
}

// Serves both arrows, with the tables swapped. The row is copied before it is removed, since its
// values can no longer be read by that index afterwards.
void TFKullaniciSecimi::tasi(MemTable& kaynak, GridView* kaynakIzgara, MemTable& hedef)
{
    const int row = kaynakIzgara->currentRow();
    if (kaynak.rowCount() == 0 || row < 0)
        return;
    hedef.appendRow(kaynak.rowValues(row));
    kaynak.removeRow(row);
    // Keeps the position, so repeated clicks move one user after another. Removing row 1 of 5
    // leaves row 1, now the next user, current; removing row 4 of 5 gives min(4, 3) = 3, the new
    // last row.
    if (kaynak.rowCount() > 0)
        kaynakIzgara->setCurrentRow(std::min(row, kaynak.rowCount() - 1));
}

void TFKullaniciSecimi::BtnSonrakiClick()
{
    tasi(mt_KaynakKullanici, dbgKaynak, mt_HedefKullanici);
    // A list that was empty has no current row. Choosing one after the first move lets the
    // opposite arrow work at once, as tasi does nothing without a current row.
    if (dbgHedef->currentRow() < 0 && mt_HedefKullanici.rowCount() > 0)
        dbgHedef->setCurrentRow(0);
}

void TFKullaniciSecimi::BtnOncekiClick()
{
    tasi(mt_HedefKullanici, dbgHedef, mt_KaynakKullanici);
    if (dbgKaynak->currentRow() < 0 && mt_KaynakKullanici.rowCount() > 0)
        dbgKaynak->setCurrentRow(0);
}

QStringList TFKullaniciSecimi::atananKullanicilar() const
{
    QStringList out;
    for (int i = 0; i < mt_HedefKullanici.rowCount(); ++i)
        out << mt_HedefKullanici.value(i, 0).toString();
    return out;
}

void TFKullaniciSecimi::BtnTamamClick()
{
    // The right list is passed whole, because the service deletes the code's old rows and inserts
    // what it gets.
    listeyiKaydet(this, [this] { KullaniciListesiService(*Dm, liste()).kaydet(kod(), atananKullanicilar()); });
}

} // namespace talvo
