#pragma once
// What the label screens share around their records: the progress window with cancel of
// a long run and the preview of a filled template.
#include "core/IleriBildirimler.h"
#include "products/EtiketService.h"

#include <QList>
#include <QProgressDialog>
#include <QString>
#include <functional>
#include <utility>

namespace talvo {

namespace report {
class Report;
}
class MemTable;
class TFOnizleme;

namespace etiket {

// A progress window with cancel, shown only when the run takes a while.
class IlerlemePenceresi {
public:
    explicit IlerlemePenceresi(QWidget* parent);
    Ilerleme fn();

private:
    QProgressDialog m_d;
};

// How the preview is shown (tests read the report instead).
using Onizleyici = std::function<void(TFOnizleme&)>;
Onizleyici& onizleyici();

// Loads the template, gives it the records as "frxDBDataset1" and the named texts, prepares
// it (a faulty template throws here, before any window opens) and shows the preview.
void onizle(QWidget* parent, const QString& dosya, const MemTable& veri,
            const QList<std::pair<QString, QString>>& metinler, const QString& modelKod = {});

// Label printing with a template of a folder: the template is loaded first, the records
// are built under a progress window (a cancelled run opens no preview), then shown with
// the texts. Every failure reaches the user with the file name in the house failure form.
using Doldur = std::function<bool(MemTable& mt, const Ilerleme& ilerleme)>;
using Metinler = QList<std::pair<QString, QString>>;
void yazdir(QWidget* parent, report::Report& r, MemTable& mt, const QString& klasor, const QString& dosya,
            const Doldur& doldur, const std::function<Metinler()>& metinler, const QString& modelKod = {});
// Washing labels: the same in a washing holder; "MemEkKarakter" gets the extra text.
void yikamaYazdir(QWidget* parent, const QString& klasor, const QString& dosya, const Doldur& doldur,
                  const QString& ekKarakter, const QString& modelKod = {});

// Fills a template menu with the files of a folder (caption and hint: the file name), each
// running `sec` with its file under `ctx`, and opens it at the mouse.
void menuDoldur(QMenu* menu, const QString& klasor, const QObject* ctx, const std::function<void(const QString&)>& sec);

// Opens a template of a folder in the template editor: a label template in the screen's
// report, a washing template in a washing holder freed afterwards.
void sablonDuzenle(QWidget* parent, report::Report& r, const QString& klasor, const QString& dosya);
void yikamaSablonDuzenle(QWidget* parent, const QString& klasor, const QString& dosya);

} // namespace etiket
} // namespace talvo
