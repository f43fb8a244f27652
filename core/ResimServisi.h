#pragma once
// Pictures of models, stock cards, accounts, warehouses and personnel: files in a picture
// folder that the database names by file name only, or pictures on the company's web
// address. Copying a chosen file in, reading it reduced to fit a control (JPEG through
// libjpeg's own scaling), rewriting it for a size, fetching it by HTTP and sending it to
// the web host by FTP all live here, so every card behaves alike.
#include "core/FtpHedef.h"

#include <QByteArray>
#include <QImage>
#include <QLabel>
#include <QSize>
#include <QString>
#include <functional>

namespace talvo {

class ResimServisi {
public:
    // ---- names -----------------------------------------------------------------------
    // The part of a path after its last "\" or "/" (the whole text without either).
    static QString dosyaAdi(const QString& yol);
    // Picture types a card may show (by the name's ending, any case).
    static bool resimMi(const QString& ad);
    // Types a double click may hand to the desktop: pictures and documents, nothing that runs.
    static bool acilabilirMi(const QString& ad);
    // The name's ending asks for a JPEG (jpg, jpeg) or a bitmap (bmp).
    static bool jpegMi(const QString& ad);
    static bool bmpMi(const QString& ad);
    // A picture folder that is a web address ("http", "HTTP" or "Http" at its start).
    static bool webAdresiMi(const QString& klasor);
    // A kiosk or web picture name the cards fetch: ".jpg", ".JPG", "JPEG" or "jpeg" at its end.
    static bool webResmiMi(const QString& ad);
    // The stored picture's full path inside the folder (only its file name counts, made
    // safe); empty without a folder or a name.
    static QString yol(const QString& klasor, const QString& ad);
    // web folder + "/" + the name percent-encoded.
    static QString webAdresi(const QString& klasor, const QString& ad);
    // "resimler/bos.jpg" of the program folder.
    static QString bosResim(const QString& programKlasoru);

    // ---- the user's model picture folder ------------------------------------------------
    // Each program keeps it in its own preferences; the viewer and the stock pickers, which
    // both programs link, read it through the source the running program hands in (the
    // earlier source is returned, to be put back). Without a source: no folder.
    static std::function<QString()> setModelKlasoruKaynagi(std::function<QString()> kaynak);
    static QString modelKlasoru();

    // ---- copying a chosen file in -------------------------------------------------------
    enum class Cakisma {
        Koru,    // a file of that name already there stays and is used (nothing copied)
        YeniAd   // the same file is used; a different one makes the copy take "ad_1.jpg" ...
    };
    // Copies `kaynak` into `klasor` and returns the name it is stored under. Without a
    // folder nothing is copied and the safe file name is returned. Koru copies silently
    // (a failed copy shows the placeholder later); YeniAd throws Error when the copy fails.
    static QString kopyala(const QString& kaynak, const QString& klasor, Cakisma cakisma);

    // ---- reading and showing ------------------------------------------------------------
    // Fit factor: round(H / CH) when W < H, else round(W / CW); halves go to the even neighbour.
    static int sigdirmaCarpani(QSize resim, QSize kontrol);
    // The picture file by its ending (JPEG or bitmap); with `kontrol` given it is decoded
    // reduced by the fit factor. A null image for any other ending; Error when the file
    // exists but cannot be decoded.
    static QImage oku(const QString& dosya, QSize kontrol = {});
    // A picture read from memory (a download), reduced for the control.
    static QImage bellektenOku(const QByteArray& veri, QSize kontrol = {});
    // The file shown in the label reduced to fit it, else the folder's "bos.jpg"; with
    // neither the label stays as it was. Another ending clears the label.
    static void strechImage(const QString& pRESIMKLASORU, const QString& filename, const QString& textname, QLabel* Image);
    // As strechImage, and the JPEG or bitmap file is rewritten as a JPEG of en x boy.
    static void strechImage2(const QString& pRESIMKLASORU, const QString& filename, const QString& textname, int en,
                             int boy, QLabel* Image);
    // Writes a JPEG as large as Bmp2 holding Bmp1 fitted into it, centred, on white.
    static void CombineAndSaveJPG(const QImage& Bmp1, const QImage& Bmp2, const QString& Filename);
    // The picture `ad` of a local folder for a label: the file when it can be shown, else the
    // program's placeholder; a null image when neither can be read.
    static QImage klasordenGoster(const QString& klasor, const QString& ad, const QString& programKlasoru);

    // ---- the web -------------------------------------------------------------------------
    // HTTP GET of pUrl into pMS: true on status 200 (the body is kept also on other
    // statuses); false for an empty address. A connection failure throws Error.
    static bool ResimGoster(const QString& pUrl, QByteArray& pMS);
    // The web picture `ad` of the folder reduced for the control: a null image when the name
    // is not a JPEG name or the server does not answer 200; a connection failure throws Error.
    static QImage webdenOku(const QString& klasor, const QString& ad, QSize kontrol = {});
    // Downloads the address into the file (replacing it): false on any failure.
    static bool DownLoadInternetFile(const QString& Source, const QString& Dest);
    // Sends the local file to the web host's "/public_html/resimler" under `uzakAd`.
    // Empty on success, else what failed.
    static QString webeGonder(const FtpHedef& hesap, const QString& dosya, const QString& uzakAd);
};

} // namespace talvo
