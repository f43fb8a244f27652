#pragma once
// What the kind, attribute and definition-list screens share: memory tables read from a
// query by position, values read back from a grid row, the plain dialog these screens
// are, and the messages every one of them shows.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QList>
#include <QMetaType>
#include <QString>
#include <functional>
#include <utility>

namespace talvo {

class SqlQuery;

namespace nitelik {

inline const QString kBasarili = QStringLiteral("Kayıt İşlemi Başarıyla Tamamlandı");
inline const QString kTamamlanamadi = QStringLiteral("Kayıt Tamamlanamadı!");
inline const QString kSilinsinMi = QStringLiteral("Kayıtı Silmek İstediğinize Emin misiniz?");
inline const QString kUyari = QStringLiteral("Uyarı Mesajı");

using AlanListesi = QList<std::pair<QString, QMetaType::Type>>;

// Gives `mt` exactly these fields (once) and no rows.
void alanlariKur(MemTable& mt, const AlanListesi& alanlar);
// Appends one row per result row, the query's columns in the table's field order.
void satirlariEkle(MemTable& mt, SqlQuery& q);
// A row's text, trimmed; NULL is empty.
QString metin(const MemTable& mt, int row, const QString& field);
// A whole number typed in a grid cell: NULL and empty give `bos`; anything else that is no
// whole number throws ConvertError naming the column.
int tamSayi(const MemTable& mt, int row, const QString& field, int bos = 0);

// The delete question of the definition screens (caption "Uyarı Mesajı", Yes and No).
bool silinsinMi();

// Shows a screen these screens open, modally; tests put a stand-in here.
inline std::function<int(QDialog*)> modalGoster = [](QDialog* d) { return d->exec(); };

// Deleting a grid row: the delete question, then `sil` (the stored row) through the guard
// with "Kayıt Tamamlanamadı!"; the memory-table row goes only when both went through.
bool satirSil(MemTable& mt, int row, const std::function<void()>& sil);

// A grid over `mt` the user types rows into; `serbestSil`: Ctrl+Delete removes a row from
// the grid only (the save writes the rest), otherwise the screen deletes through its own step.
GridView* girisIzgarasi(QWidget* parent, const QString& name, MemTable* mt, bool serbestSil = false);

// A button with its control name, and a row of buttons on the right.
QPushButton* dugme(QWidget* parent, const char* name, const QString& caption);
QHBoxLayout* dugmeSatiri(const QList<QPushButton*>& buttons);

// Ctrl+Delete on the grid runs `sil` with the current row (through the guard).
void silmeKisayolu(GridView* grid, const std::function<void(int row)>& sil);

} // namespace nitelik

// A plain dialog of these screens: on its first show it runs FormShow through the guard,
// translates its captions from Turkish into the login language and moves to the forms'
// monitor. It keeps no window place.
class SadeForm : public QDialog {
    Q_OBJECT
public:
    explicit SadeForm(QWidget* parent = nullptr);
    QString oDil = QStringLiteral("TR");

protected:
    virtual void FormShow() {}
    void showEvent(QShowEvent* e) override;

private:
    bool m_shown = false;
};

} // namespace talvo
