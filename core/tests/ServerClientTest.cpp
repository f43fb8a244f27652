/*
 * Tests the client for the server's methods, the HTTP transport under it and the slip service on
 * top. A call goes from TServerMethods1Client, which prepares a named command and fills typed
 * arguments, to a transport, and a JSON answer comes back the same way. DsFakeTransport records
 * calls and answers from handlers, while DsHttpTransport talks to a local FakeHttp, so both the
 * arguments and the final path can be checked. A transport must be open before a client method is
 * called; DsFisServisi opens it by itself when its settings allow. Failures come back as
 * exceptions from the client, and the service turns a failed connection into a result and, through
 * the dialogs, a message.
 */
#include "core/DsFisServisi.h"
#include "core/ServerMethods1Client.h"
#include "core/tests/DmFixture.h"
#include "platform/Dialogs.h"
#include "platform/testing/HttpFake.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QUrl>
#include <gtest/gtest.h>

#include <tuple>

using namespace talvo;
using talvo::testing::FakeHttp;

namespace {

using C = TServerMethods1Client;

// Calls a method with default arguments: empty texts, zeros, absent objects.
template <class R, class... A>
std::function<void(C&)> call(R (C::*m)(A...))
{
    // A{}... builds one value for each parameter from its type alone, so one line serves every
    // signature. The temporaries last until the call has returned. The result is dropped, because
    // the test looks at what the transport recorded.
    return [m](C& c) { (c.*m)(A{}...); };
}

// One line of the expected interface: what the method is called, how to run it, and its arguments
// and result in the table's own wording.
struct Row {
    // Counts from 1, so the matching entry of C::methods() is at nr - 1.
    int nr;
    const char* name;
    // Hides the differing signatures behind one type, which lets methods with different arguments
    // and results share an array.
    std::function<void(C&)> invoke;
    const char* args;     // as the method table writes them
    // A dash marks a method that returns nothing, as for HatirlaticiKaydet and GirisIdEkle; the
    // comparison below turns an absent result type into the same dash.
    const char* result;
};

// The server interface as the method table gives it, in declaration order.
const Row kTable[] = {
    {1, "GetUsers", call(&C::GetUsers), "`Kadi` text, `Parola` text", "text"},
    {2, "GetStock", call(&C::GetStock), "`Tip` text, `Barkod` text, `Renk` text", "list of string lists"},
    {3, "GetModelUnvan", call(&C::GetModelUnvan), "`Model` text", "text"},
    {4, "GetBase64", call(&C::GetBase64), "`Value` text", "string list"},
    {5, "GetResShut", call(&C::GetResShut), "`Value` text", "text"},
    {6, "SetSatis", call(&C::SetSatis),
     "`Kullanici` text, `Trh1` text, `Depo` text, `Cari` text, `Pb` text, `Aciklama` text, `Ulke` text, "
     "`St` text, `Barkod` string list, `Miktar` string list, `Liste` string list, `Fiyat1` string list, "
     "`Fiyat` string list, `Tutar` string list", "text"},
    {7, "SetSatisIade", call(&C::SetSatisIade),
     "`Kullanici` text, `Trh1` text, `Depo` text, `Cari` text, `Pb` text, `Aciklama` text, "
     "`Barkod` string list, `Miktar` string list, `Fiyat` string list, `Tutar` string list", "text"},
    {8, "SetNakil", call(&C::SetNakil),
     "`Kullanici` text, `Trh1` text, `Depo` text, `Depo1` text, `Cari` text, `Pb` text, `Aciklama` text, "
     "`Barkod` string list, `Miktar` string list, `Fiyat` string list, `Tutar` string list", "text"},
    {9, "SetSayim", call(&C::SetSayim),
     "`Kullanici` text, `Trh1` text, `Depo` text, `Cari` text, `Pb` text, `Aciklama` text, "
     "`Barkod` string list, `Miktar` string list, `Fiyat` string list, `Tutar` string list", "text"},
    {10, "UpdSatis", call(&C::UpdSatis),
     "`Kullanici` text, `Trh1` text, `Depo` text, `Cari` text, `Pb` text, `Aciklama` text, `Ulke` text, "
     "`HareketNo` text, `St` text, `Barkod` string list, `Miktar` string list, `Liste` string list, "
     "`Fiyat1` string list, `Fiyat` string list, `Tutar` string list", "Boolean"},
    {11, "UpdSatisIade", call(&C::UpdSatisIade),
     "`Kullanici` text, `Trh1` text, `Depo` text, `Cari` text, `Pb` text, `Aciklama` text, "
     "`HareketNo` text, `Barkod` string list, `Miktar` string list, `Fiyat` string list, "
     "`Tutar` string list", "Boolean"},
    {12, "UpdNakil", call(&C::UpdNakil),
     "`Kullanici` text, `Trh1` text, `Depo` text, `Depo1` text, `Cari` text, `Pb` text, `Aciklama` text, "
     "`HareketNo` text, `Barkod` string list, `Miktar` string list, `Fiyat` string list, "
     "`Tutar` string list", "Boolean"},
    {13, "UpdSayim", call(&C::UpdSayim),
     "`Kullanici` text, `Trh1` text, `Depo` text, `Cari` text, `Pb` text, `Aciklama` text, "
     "`HareketNo` text, `Barkod` string list, `Miktar` string list, `Fiyat` string list, "
     "`Tutar` string list", "Boolean"},
    {14, "ReadDepo", call(&C::ReadDepo), "`pDepo` text", "string list"},
    {15, "ReadCari", call(&C::ReadCari), "`pCari` text", "string list"},
    {16, "ReadCariUnvan", call(&C::ReadCariUnvan), "`pCari` text", "text"},
    {17, "SetPrint", call(&C::SetPrint),
     "`Tip` text, `HareketNo` text, `Tarih` text, `CariNo` text, `Pb` text, `Aciklama` text, "
     "`Tutar` double, `IadeTutar` double, `Iskonto` double, `KdvTutar` double, `TopTutar` double, "
     "`FaturaKayit` Boolean, `EskiBakiye` integer", "Boolean"},
    {18, "SetPrintUpload", call(&C::SetPrintUpload),
     "`Tip` text, `HareketNo` text, `CariNo` text, `Pb` text, `Tutar` double, `TopTutar` double", "text"},
    {19, "SetPrintTeklif", call(&C::SetPrintTeklif),
     "`Baslik` string list, `AltToplam` string list, `NetToplam` string list, "
     "`Detay` list of string lists, `EFatura` integer, `EDefter` integer", "Boolean"},
    {20, "SetBarkod", call(&C::SetBarkod), "`BarkodNo` text", "string list"},
    {21, "GetCariUnvan", call(&C::GetCariUnvan), "`Cari` text", "list of string lists"},
    {22, "GetCariNo", call(&C::GetCariNo), "`Cari` text", "text"},
    {23, "SetBasKayitOku", call(&C::SetBasKayitOku), "`Tip` integer, `HareketNo` text, `pTip` text", "string list"},
    {24, "SetDetKayitOku", call(&C::SetDetKayitOku), "`HareketNo` text, `pTip` text", "list of string lists"},
    {25, "GetFiyatListesi", call(&C::GetFiyatListesi), "`Value` text", "list of string lists"},
    {26, "SetFiyatListesi", call(&C::SetFiyatListesi),
     "`Model` string list, `ListeNo` text, `Pb` text", "list of string lists"},
    {27, "GetTopluUrun", call(&C::GetTopluUrun),
     "`Tip` text, `Deger` text, `Pb` text, `Depo` text", "list of string lists"},
    {28, "GetModelKod", call(&C::GetModelKod), "`Barkod` text", "text"},
    {29, "GetStokAdet", call(&C::GetStokAdet), "`depokod` text, `stokkod` text", "double"},
    {30, "ReadModel", call(&C::ReadModel), "`Model` text", "list of string lists"},
    {31, "ServerUpload", call(&C::ServerUpload),
     "`pDosya` text, `pFirma` text, `pDonem` text, `pSentZip` text, `pSentDel` text, `pSentMail` text", "text"},
    {32, "DownLoadInternetFile", call(&C::DownLoadInternetFile), "`Source` text, `Dest` text", "text"},
    {33, "GetSatis", call(&C::GetSatis), "`Tarih1` date-time, `Tarih2` date-time, `Pb` text", "list of string lists"},
    {34, "GetSatisCari", call(&C::GetSatisCari),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text, `Depo` text", "list of string lists"},
    {35, "GetSatisCariModel", call(&C::GetSatisCariModel),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text, `Depo` text, `Cari` text", "list of string lists"},
    {36, "GetSatisIade", call(&C::GetSatisIade),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text", "list of string lists"},
    {37, "GetSatisIadeCari", call(&C::GetSatisIadeCari),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text, `Depo` text", "list of string lists"},
    {38, "GetSatisIadeCariModel", call(&C::GetSatisIadeCariModel),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text, `Depo` text, `Cari` text", "list of string lists"},
    {39, "GetModel", call(&C::GetModel), "`Tarih1` date-time, `Tarih2` date-time, `Pb` text", "list of string lists"},
    {40, "GetFinansKasa", call(&C::GetFinansKasa),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text", "list of string lists"},
    {41, "GetFinansKasaCari", call(&C::GetFinansKasaCari),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text, `Kasa` text", "list of string lists"},
    {42, "GetFinansCek", call(&C::GetFinansCek),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text", "list of string lists"},
    {43, "GetFinansCekCari", call(&C::GetFinansCekCari),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text, `Cek` text", "list of string lists"},
    {44, "GetFinansKK", call(&C::GetFinansKK),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text", "list of string lists"},
    {45, "GetFinansKKCari", call(&C::GetFinansKKCari),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text, `Kk` text", "list of string lists"},
    {46, "GetFinansBanka", call(&C::GetFinansBanka),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text", "list of string lists"},
    {47, "GetFinansBankaCari", call(&C::GetFinansBankaCari),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text, `Banka` text", "list of string lists"},
    {48, "GetAnaliz", call(&C::GetAnaliz),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text", "list of string lists"},
    {49, "GetGunSonu", call(&C::GetGunSonu),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text", "list of string lists"},
    {50, "GetFirma", call(&C::GetFirma), "`Value` text", "text"},
    {51, "GetWebSite", call(&C::GetWebSite), "`Value` text", "text"},
    {52, "GetCustomer", call(&C::GetCustomer), "`MKod` text, `VNo` text", "list of string lists"},
    {53, "GetCustomerKod", call(&C::GetCustomerKod), "`VNo` text", "Boolean"},
    {54, "GetCustomerTip", call(&C::GetCustomerTip), "`Value` text", "text"},
    {55, "SetYeniCari", call(&C::SetYeniCari),
     "`Unvan` text, `Yetkili` text, `Adres` text, `Semt` text, `iL` text, `Ulke` text, `VergiNo` text, "
     "`VergiDaire` text, `Cep` text, `eMail` text", "text"},
    {56, "GetCustomeriLUlke", call(&C::GetCustomeriLUlke), "`Value` text", "list of string lists"},
    {57, "GetCustomerControl", call(&C::GetCustomerControl), "`VNo` text", "list of string lists"},
    {58, "SetSiparis", call(&C::SetSiparis),
     "`Kullanici` text, `Trh1` text, `Depo` text, `Cari` text, `Pb` text, `Barkod` string list, "
     "`Miktar` string list, `Fiyat` string list, `Tutar` string list", "text"},
    {59, "SetBasSiparisKayitOku", call(&C::SetBasSiparisKayitOku),
     "`Tip` integer, `HareketNo` text, `pTip` text, `pCari` text, `pDepo` text", "string list"},
    {60, "SetDetSiparisKayitOku", call(&C::SetDetSiparisKayitOku),
     "`HareketNo` text, `pTip` text", "list of string lists"},
    {61, "GetDepo", call(&C::GetDepo), "`Value` text", "text"},
    {62, "GetCustomerAlislar", call(&C::GetCustomerAlislar),
     "`pCari` text, `pPB` text, `pTarih1` text, `pTarih2` text", "list of string lists"},
    {63, "GetCustomerOdemeler", call(&C::GetCustomerOdemeler),
     "`pCari` text, `pPB` text, `pTarih1` text, `pTarih2` text", "list of string lists"},
    {64, "GetCustomerTumModel", call(&C::GetCustomerTumModel), "`pKategori` text", "list of string lists"},
    {65, "GetGirisModel", call(&C::GetGirisModel), "`pKategori` text", "list of string lists"},
    {66, "GetGirisModelDetay", call(&C::GetGirisModelDetay), "`pModel` text, `pPB` text", "list of string lists"},
    {67, "GetGirisKategori", call(&C::GetGirisKategori), "`Value` text", "list of string lists"},
    {68, "GetBarkod", call(&C::GetBarkod), "`pKod` text, `pRenk` text", "text"},
    {69, "GetAsortiAdet", call(&C::GetAsortiAdet), "`pAsorti` text", "integer"},
    {70, "SmsGonder", call(&C::SmsGonder),
     "`pHareket` integer, `pNo` text, `pToken` text, `pWeb` text, `pKNo` text, `pKAdi` text, "
     "`pKSifre` text, `pBaslik` text", "text"},
    {71, "POST", call(&C::POST), "`url` text, `xmlstring` text", "text"},
    {72, "GetSatisIosJson", call(&C::GetSatisIosJson), "`Tarih1` date-time, `Tarih2` date-time, `Pb` text", "text"},
    {73, "GetSatisCariIosJson", call(&C::GetSatisCariIosJson),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text, `Depo` text", "text"},
    {74, "GetSatisCariModelIosJson", call(&C::GetSatisCariModelIosJson),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text, `Depo` text, `Cari` text", "text"},
    {75, "GetSatisIadeIosJson", call(&C::GetSatisIadeIosJson),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text", "text"},
    {76, "GetSatisIadeCariIosJson", call(&C::GetSatisIadeCariIosJson),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text, `Depo` text", "text"},
    {77, "GetSatisIadeCariModelIosJson", call(&C::GetSatisIadeCariModelIosJson),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text, `Depo` text, `Cari` text", "text"},
    {78, "GetModelIosJson", call(&C::GetModelIosJson), "`Tarih1` date-time, `Tarih2` date-time, `Pb` text", "text"},
    {79, "GetFinansKasaIosJson", call(&C::GetFinansKasaIosJson),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text", "text"},
    {80, "GetFinansKasaCariIosJson", call(&C::GetFinansKasaCariIosJson),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text, `Kasa` text", "text"},
    {81, "GetFinansCekIosJson", call(&C::GetFinansCekIosJson),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text", "text"},
    {82, "GetFinansCekCariIosJson", call(&C::GetFinansCekCariIosJson),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text, `Cek` text", "text"},
    {83, "GetFinansKKIosJson", call(&C::GetFinansKKIosJson),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text", "text"},
    {84, "GetFinansKKCariIosJson", call(&C::GetFinansKKCariIosJson),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text, `Kk` text", "text"},
    {85, "GetFinansBankaIosJson", call(&C::GetFinansBankaIosJson),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text", "text"},
    {86, "GetFinansBankaCariIosJson", call(&C::GetFinansBankaCariIosJson),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text, `Banka` text", "text"},
    {87, "GetAnalizIosJson", call(&C::GetAnalizIosJson), "`Tarih1` date-time, `Tarih2` date-time, `Pb` text", "text"},
    {88, "GetGunSonuIosJson", call(&C::GetGunSonuIosJson),
     "`Tarih1` date-time, `Tarih2` date-time, `Pb` text", "text"},
    {89, "GetCariMizanIosJson", call(&C::GetCariMizanIosJson),
     "`pMS` text, `pRF` text, `pPB` text, `pTip` text, `pBakiye1` text, `pBakiye2` text", "text"},
    {90, "GetModelMaliyetIosJson", call(&C::GetModelMaliyetIosJson), "`pKod` text, `pTip` text, `pPB` text", "text"},
    {91, "ServerUploadIOS", call(&C::ServerUploadIOS),
     "`pDosya` text, `pFirma` text, `pDonem` text, `pSentZip` text, `pSentDel` text, `pSentMail` text", "text"},
    {92, "JsonRequestUrl", call(&C::JsonRequestUrl), "—", "text"},
    {93, "HatirlaticiKaydet", call(&C::HatirlaticiKaydet),
     "`pUid` text, `pForm` text, `pBaslik` string list, `pDeger` string list", "—"},
    {94, "ServerUploadHatirla", call(&C::ServerUploadHatirla),
     "`pDosya` text, `pFirma` text, `pDonem` text, `pSentZip` text, `pSentDel` text, `pSentMail` text", "text"},
    {95, "GetModelKodUnvanList", call(&C::GetModelKodUnvanList), "`pKartNo` text", "text"},
    {96, "GetUsersInfinity", call(&C::GetUsersInfinity), "`Kadi` text, `Parola` text, `Infinity` integer", "text"},
    {97, "GetCariKartTip", call(&C::GetCariKartTip), "`pTip` text", "text"},
    {98, "GetBarkodIosJson", call(&C::GetBarkodIosJson), "`BarkodNo` text", "text"},
    {99, "GetBarkodSeriAdetIosJson", call(&C::GetBarkodSeriAdetIosJson), "`pBarkod` text", "text"},
    {100, "GetStokBulIosJson", call(&C::GetStokBulIosJson), "`pGuidId` text, `pBarkod` text", "text"},
    {101, "GetDepoBulIosJson", call(&C::GetDepoBulIosJson), "`pBarkod` text", "text"},
    {102, "GetCariBulIosJson", call(&C::GetCariBulIosJson), "`pGuidId` text, `pBarkod` text", "text"},
    {103, "SetSatisIosJson", call(&C::SetSatisIosJson), "`Kullanici` text, `Baslik` text, `Detay` text", "text"},
    {104, "GetFiyatListesiIosJson", call(&C::GetFiyatListesiIosJson), "`Value` text", "text"},
    {105, "GetFiyatIosJson", call(&C::GetFiyatIosJson), "`Liste` text, `Model` text, `Pb` text", "text"},
    {106, "SetIadeIosJson", call(&C::SetIadeIosJson), "`Kullanici` text, `Baslik` text, `Detay` text", "text"},
    {107, "GetBilgiIosJson", call(&C::GetBilgiIosJson), "`Tip` text, `Barkod` text, `Renk` text", "text"},
    {108, "GetBilgiDetayIosJson", call(&C::GetBilgiDetayIosJson), "`Kod` text", "text"},
    {109, "DownLoadInternetFileIosJson", call(&C::DownLoadInternetFileIosJson),
     "`Source` text, `Dest` text", "Boolean"},
    {110, "GetBarkodRenkIosJson", call(&C::GetBarkodRenkIosJson), "`BarkodNo` text", "text"},
    {111, "GetAsortiBarkodIosJson", call(&C::GetAsortiBarkodIosJson), "`BarkodNo` text", "text"},
    {112, "GetSeriBarkodIosJson", call(&C::GetSeriBarkodIosJson), "`BarkodNo` text", "text"},
    {113, "DownLoadInternetFileHatirlaIosJson", call(&C::DownLoadInternetFileHatirlaIosJson),
     "`Source` text, `Dest` text", "Boolean"},
    {114, "SetNakilIosJson", call(&C::SetNakilIosJson), "`Kullanici` text, `Baslik` text, `Detay` text", "text"},
    {115, "isFileExists", call(&C::isFileExists), "`fname` text", "Boolean"},
    {116, "EskiFiyatlarIosJson", call(&C::EskiFiyatlarIosJson), "`Tip` text, `Cari` text, `Model` text", "text"},
    {117, "GetCariIskonto", call(&C::GetCariIskonto), "`Kebir` text, `KartNo` text", "integer"},
    {118, "GetKdvOran", call(&C::GetKdvOran), "`Tip` text", "integer"},
    {119, "GetFaturaKontrol", call(&C::GetFaturaKontrol), "`Tip` text, `Hareket` text", "Boolean"},
    {120, "GetUlkeIosJson", call(&C::GetUlkeIosJson), "`pGuidId` text, `Tip` text", "text"},
    {121, "GetDepoIosJson", call(&C::GetDepoIosJson), "`Kullanici` text", "text"},
    {122, "GetKioksResimIosJson", call(&C::GetKioksResimIosJson), "`ModelKod` text", "text"},
    {123, "GirisIdEkle", call(&C::GirisIdEkle), "`GuidId` text", "—"},
    {124, "GetCariBakiye", call(&C::GetCariBakiye), "`CariNo` text, `Pb` text", "string list"},
    {125, "GetCariBakiyeIosJson", call(&C::GetCariBakiyeIosJson), "`pGuidId` text, `CariNo` text, `Pb` text", "text"},
    {126, "GetStIosJson", call(&C::GetStIosJson), "`pGuidId` text, `Tip` text", "text"},
    {127, "GetWebResim", call(&C::GetWebResim), "`pKod` text", "text"},
    {128, "VarMiDepo", call(&C::VarMiDepo), "`pDepo` text", "text"},
    {129, "GetUserMobile", call(&C::GetUserMobile), "`pId` text, `pKullanici` text", "text"},
    {130, "GetVarsayilan", call(&C::GetVarsayilan), "`pBaslik` text", "text"},};

// "`Kadi` text, `Parola` text" -> {{"Kadi","text"},{"Parola","text"}}
QList<std::pair<QString, QString>> parseArgs(const QString& text)
{
    QList<std::pair<QString, QString>> out;
    // Splitting the dash would give one part and so one bogus argument; a method without arguments
    // must give an empty list.
    if (text == QStringLiteral("—"))
        return out;
    // The first group is the name between the backticks, the second the whole rest, because a type
    // may contain blanks, as in "list of string lists". Being static, the pattern is compiled once
    // for all rows.
    static const QRegularExpression re(QStringLiteral("^`(\\w+)` (.+)$"));
    // Splitting at comma and blank works because no type wording contains a comma; a new type name
    // has to keep to that.
    for (const QString& part : text.split(QStringLiteral(", "))) {
        // If a part does not match, both captures are empty, so a mistyped row fails in the name
        // comparison and does not pass unnoticed.
        const auto m = re.match(part);
        out.append({m.captured(1), m.captured(2)});
    }
    return out;
}

// A JSON answer of the right type for each kind of result.
QJsonValue sample(DsType t)
{
    // Every kind gets a value of its own JSON type, so that the client's conversion of the answer
    // is run for each result type.
    switch (t) {
    case DsType::Text: return QStringLiteral("metin");
    case DsType::Integer: return 7;
    case DsType::Double: return 2.5;
    case DsType::Boolean: return true;
    // The same text layout, with milliseconds, that date-time arguments use. No row of the table
    // has this type as its result.
    case DsType::DateTime: return QStringLiteral("2025-11-09 10:00:00.000");
    case DsType::StringList: return QJsonArray{QStringLiteral("a")};
    // Nested on purpose: the outer array holds the rows and each inner one the texts of a row.
    case DsType::StringLists: return QJsonArray{QJsonArray{QStringLiteral("a")}};
    }
    return {};
}

} // namespace

// Walks the whole table and checks each method twice: first its description in C::methods(), then
// the call that leaves the client. Both must agree with the table in name, argument order and
// types, so a method whose body sends other arguments than it declares is caught too.
TEST(ServerMethodsClient, EveryMethodOfTheTableGoesOutWithItsNameArgumentsAndTypesInOrder)
{
    ASSERT_EQ(std::size(kTable), size_t(130));
    // Fatal, because at(row.nr - 1) below would run past the end of a shorter list.
    ASSERT_EQ(C::methods().size(), 130);
    DsFakeTransport fake;
    // On a transport that is not open, the first call would throw DsConnectionError.
    fake.open(QStringLiteral("srv"));
    // Captured by reference in the handler below and set before each call, so one handler can
    // answer every method with its own result type. Without a value the answer is null, for
    // methods that return nothing.
    std::optional<DsType> answer;
    fake.otherwise([&](const QList<DsParam>&) { return answer ? sample(*answer) : QJsonValue(); });
    C client(fake);
    for (const Row& row : kTable) {
        const QString name = QString::fromLatin1(row.name);
        // Adds the method's name to each failure inside the loop, which otherwise would not say
        // which of the 130 rows it came from.
        SCOPED_TRACE(name.toStdString());
        const C::Method& m = C::methods().at(row.nr - 1);
        EXPECT_EQ(QString::fromLatin1(m.name), name) << "declaration order";
        const auto expected = parseArgs(QString::fromUtf8(row.args));
        // The sizes must match before the loop uses the same index on both lists.
        ASSERT_EQ(m.args.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(QString::fromLatin1(m.args.at(i).name), expected.at(i).first);
            EXPECT_EQ(dsTypeName(m.args.at(i).type), expected.at(i).second);
        }
        const QString result = QString::fromUtf8(row.result);
        EXPECT_EQ(m.result ? dsTypeName(*m.result) : QStringLiteral("—"), result);

        // Must come before invoke, since the handler reads it during the call.
        answer = m.result;
        // Drops the calls of earlier rows, so the size check below proves that this method sent
        // exactly one command.
        fake.calls.clear();
        row.invoke(client);
        ASSERT_EQ(fake.calls.size(), 1);
        EXPECT_EQ(fake.calls.at(0).method, QStringLiteral("TServerMethods1.") + name);
        const QList<DsParam>& sent = fake.calls.at(0).args;
        ASSERT_EQ(sent.size(), expected.size());
        for (int i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(dsTypeName(sent.at(i).type), expected.at(i).second) << "argument " << i;
            // Only the two list types count as objects. The comparison works in both directions:
            // an absent list must be null, and an empty text, a zero, false or a default date-time
            // must not be.
            const bool object = sent.at(i).type == DsType::StringList || sent.at(i).type == DsType::StringLists;
            EXPECT_EQ(sent.at(i).value.isNull(), object) << "an absent object travels as null";
        }
    }
}

// Follows commands over their life: the first call of a method prepares it, later calls on the
// same client reuse it, and another client prepares its own. Along the way it checks how lists,
// dates and nulls are carried.
TEST(ServerMethodsClient, ACommandIsPreparedOnceAndRunEachTimeObjectsTravelAsJsonOrNull)
{
    DsFakeTransport fake;
    fake.open(QStringLiteral("srv"));
    // Counts the times the GetUsers handler runs. The number is added to the answer, so "ayse1"
    // and then "ayse2" show that the second call really reached the transport and was not answered
    // from a stored result.
    int n = 0;
    fake.on(QStringLiteral("TServerMethods1.GetUsers"),
            [&](const QList<DsParam>& a) { return QJsonValue(a.at(0).value.toString() + QString::number(++n)); });
    fake.on(QStringLiteral("TServerMethods1.GetSatis"), [&](const QList<DsParam>& a) {
        // The third argument is the currency: "TL" gets one row and anything else null, so both
        // outcomes come from the same handler.
        return a.at(2).value.toString() == QStringLiteral("TL") ? QJsonValue(QJsonArray{QJsonArray{"M1", "10"}})
                                                                : QJsonValue();
    });
    {
        // The block ends this client's life before the second one is made on the same transport.
        C client(fake);
        EXPECT_EQ(client.GetUsers(QStringLiteral("ayse"), QStringLiteral("p")), QStringLiteral("ayse1"));
        EXPECT_EQ(client.GetUsers(QStringLiteral("ayse"), QStringLiteral("p")), QStringLiteral("ayse2"));
        // Two runs but one preparation, so the command is kept between calls.
        EXPECT_EQ(fake.prepared.value(QStringLiteral("TServerMethods1.GetUsers")), 1);

        const QDateTime t1(QDate(2025, 11, 1), QTime(0, 0));
        const DsStringLists rows = client.GetSatis(t1, t1.addDays(8), QStringLiteral("TL"));
        // Fatal, because the next line dereferences the optional.
        ASSERT_TRUE(rows.has_value());
        EXPECT_EQ(*rows, (QList<QStringList>{{QStringLiteral("M1"), QStringLiteral("10")}}));
        // Dates travel as text with a blank between date and time and three digits of
        // milliseconds.
        EXPECT_EQ(fake.calls.last().args.at(0).value.toString(), QStringLiteral("2025-11-01 00:00:00.000"));
        EXPECT_FALSE(client.GetSatis(t1, t1, QStringLiteral("USD")).has_value()) << "a null result gives no object";
        // The command is reused even though the arguments changed and one answer was null.
        EXPECT_EQ(fake.prepared.value(QStringLiteral("TServerMethods1.GetSatis")), 1);

        // The two list arguments show the difference between a given and an absent list: the first
        // becomes the array ["a","b"], the second null.
        client.HatirlaticiKaydet(QStringLiteral("u"), QStringLiteral("f"), QStringList{"a", "b"}, std::nullopt);
        EXPECT_EQ(fake.calls.last().args.at(2).value, QJsonValue(QJsonArray{"a", "b"}));
        EXPECT_TRUE(fake.calls.last().args.at(3).value.isNull());
    }
    // The transport stayed open, yet the count rises from 1 to 2, so the prepared command belongs
    // to the client and not to the transport.
    C second(fake);
    second.GetUsers({}, {});
    EXPECT_EQ(fake.prepared.value(QStringLiteral("TServerMethods1.GetUsers")), 2) << "commands are not shared";
    // Two answers for the first client and one for the second.
    EXPECT_EQ(n, 3);
}

// The client must not turn errors into empty results. A closed transport and an error raised by
// the server have different types, so callers can react to them differently.
TEST(ServerMethodsClient, ErrorsOfTheServerAndOfAClosedConnectionReachTheCaller)
{
    DsFakeTransport fake;
    {
        // Making a client on a closed transport is allowed; the error is expected only when a
        // method is called.
        C client(fake);
        EXPECT_THROW(client.GetFirma(QStringLiteral("x")), DsConnectionError);
    }
    fake.open(QStringLiteral("srv"));
    fake.on(QStringLiteral("TServerMethods1.GetFirma"),
            [](const QList<DsParam>&) -> QJsonValue { throw DsServerError(QStringLiteral("Firma yok")); });
    C client(fake);
    // Written with try and catch because the server's message is compared as well. ADD_FAILURE
    // makes the test fail if the call returns normally.
    try {
        client.GetFirma(QStringLiteral("x"));
        ADD_FAILURE() << "no error";
    } catch (const DsServerError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Firma yok"));
    }
}

// ---- the REST transport -----------------------------------------------------------------

TEST(DsHttpTransport, TheAddressGivesHostPortAndContext)
{
    // The rules shown by the cases: http is assumed when no scheme is given, port 55630 when no
    // port is given, and a given scheme or port is kept. Surrounding blanks and a final slash are
    // dropped, and the scheme is put in lower case. An empty address gives an empty result and not
    // a half-built URL.
    const std::pair<const char*, const char*> cases[] = {
        {"srv", "http://srv:55630/datasnap/rest/"},
        {" 10.0.0.5 ", "http://10.0.0.5:55630/datasnap/rest/"},
        {"srv:8080", "http://srv:8080/datasnap/rest/"},
        {"https://app.firma.com.tr", "https://app.firma.com.tr:55630/datasnap/rest/"},
        {"HTTP://srv:81/", "http://srv:81/datasnap/rest/"},
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(DsHttpTransport::baseUrlFor(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

// Runs the client over real HTTP on the local machine, to check what the fake transport cannot
// show: percent encoding, the shape of the path, and reading the answer from the "result" array or
// the "error" field.
TEST(DsHttpTransport, ArgumentsAreEncodedIntoThePathAndAnswersAreRead)
{
    FakeHttp http([](const FakeHttp::Request& r) -> FakeHttp::Response {
        // An answer with status 500 and an "error" text must reach the caller as DsServerError
        // with that text unchanged.
        if (r.path.contains("/GetFirma/"))
            return {500, R"({"error":"Sunucu hatası: firma"})"};
        if (r.path.contains("/GetStokAdet/"))
            return {200, R"({"result":[12.5]})"};
        // A null inside the result array stands for an absent list, so the client must give an
        // empty optional.
        if (r.path.contains("/GetBase64/"))
            return {200, R"({"result":[null]})"};
        // The answer for every other path, here GetModelUnvan and SetSiparis. The escaped quotes
        // check that the text is decoded as JSON.
        return {200, R"({"result":["Çanta \"A\""]})"};
    });
    // Without a listening server every call below would fail with a misleading connection error.
    ASSERT_GT(http.port(), 0);
    DsHttpTransport t;
    t.open(QStringLiteral("127.0.0.1:%1").arg(http.port()));
    C client(t);
    // The argument holds a blank, a slash and a letter outside ASCII. In the path they become %20,
    // %2F and, for the two UTF-8 bytes of the letter, %C4%9F.
    EXPECT_EQ(client.GetModelUnvan(QStringLiteral("M 1/ğ")), QStringLiteral("Çanta \"A\""));
    EXPECT_EQ(client.GetStokAdet(QStringLiteral("D1"), QStringLiteral("S1")), 12.5);
    EXPECT_FALSE(client.GetBase64(QStringLiteral("x")).has_value());
    // The four list arguments are a list of two, an absent list, an empty list and a list of one,
    // so that each form can be told apart in the path.
    client.SetSiparis(QStringLiteral("u"), QStringLiteral("09.11.2025"), QStringLiteral("D"), QStringLiteral("C"),
                      QStringLiteral("TL"), QStringList{"8690001", "8690002"}, std::nullopt, QStringList{},
                      QStringList{"1.5"});
    try {
        client.GetFirma(QStringLiteral("x"));
        ADD_FAILURE() << "no error";
    } catch (const DsServerError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Sunucu hatası: firma"));
    }
    const auto reqs = http.requests();
    // Fatal, because fixed positions are read below. The requests are in calling order, so
    // SetSiparis is number 3 and the failed GetFirma call is counted too.
    ASSERT_EQ(reqs.size(), 5);
    EXPECT_EQ(reqs.at(0).method, "GET");
    EXPECT_EQ(reqs.at(0).path, "/datasnap/rest/TServerMethods1/GetModelUnvan/M%201%2F%C4%9F")
        << "a slash inside an argument stays inside it";
    // The path starts with a slash, so segment 0 is empty; segments 1 to 4 are datasnap, rest, the
    // class and the method, and the nine arguments fill 5 to 13, which makes 14.
    const QList<QByteArray> seg = reqs.at(3).path.split('/');
    ASSERT_EQ(seg.size(), 14);
    // Barkod is the sixth argument, so it is in segment 10: a list travels as one JSON text inside
    // a single segment.
    EXPECT_EQ(QUrl::fromPercentEncoding(seg.at(10)), QStringLiteral("[\"8690001\",\"8690002\"]"));
    // An absent list is the word null, while the empty list in segment 12 is []. The server can
    // tell the two apart only if both forms are kept.
    EXPECT_EQ(seg.at(11), "null");
    EXPECT_EQ(QUrl::fromPercentEncoding(seg.at(12)), QStringLiteral("[]"));
}

// ---- slip print and slip SMS ------------------------------------------------------------

namespace {

// Adds to DmTest what the slip tests share: the EskiYeniBakiye setting switched on, a sample
// return slip, a port without a listener and a record of the messages shown.
class DsFisTest : public talvo::testing::DmTest {
protected:
    void SetUp() override
    {
        // The base must run first, since exec() and dm are used right after it.
        talvo::testing::DmTest::SetUp();
        // A failed ASSERT in the base only leaves the base's own SetUp, so this check is needed to
        // stop here and not work on a half-prepared data module.
        if (HasFatalFailure())
            return;
        // The row is changed before Acilis(), and the ASSERT after it expects EskiYeniBakiye to
        // hold the value just written.
        exec(QStringLiteral("update sispar2 set veri = '1' where nitelik = 'ESKIYENIBAKIYE'"));
        dm.Acilis();
        ASSERT_EQ(dm.EskiYeniBakiye, 1);
    }

    // A return slip whose amounts have three or four decimals, so that missing rounding shows.
    // Tests that need another kind of slip copy it and change Tip.
    static DsFisBelgesi iade()
    {
        DsFisBelgesi b;
        b.Tip = QStringLiteral("SatisIade");
        b.HareketNo = QStringLiteral("000123");
        b.Tarih = QStringLiteral("09.11.2025");
        b.CariNo = QStringLiteral("120.01.001");
        b.Pb = QStringLiteral("TL");
        // The slash and the Turkish letters check the encoding, since a raw slash would split this
        // one argument into two.
        b.Aciklama = QStringLiteral("İade / fiş");
        b.Tutar = 1234.5678;
        b.IadeTutar = 50.111;
        // As written, this lies halfway between two cents and is expected to be sent as 10.56, not
        // 10.55.
        b.Iskonto = 10.555;
        b.KdvTutar = 222.2222;
        b.TopTutar = 1456.789;
        b.FaturaKayit = true;
        return b;
    }
    // A port where nothing listens.
    static int closedPort()
    {
        // The server takes a port and gives it back when it is destroyed on return, so a
        // connection to that port is refused at once and no test has to wait for a timeout.
        talvo::testing::LoopbackServer s([](int) {});
        return s.port();
    }

    // Being a member, it is in place for the whole test body, and shown() returns the message
    // texts in the order they appeared.
    DialogScript script;
};

} // namespace

// Follows one slip from the service through the client and the transport to the request path,
// first as a return and then as a sale.
TEST_F(DsFisTest, ASalesReturnSlipReachesTheServerWithItsThirteenArgumentsRounded)
{
    FakeHttp http([](const FakeHttp::Request&) { return FakeHttp::Response{200, R"({"result":[true]})"}; });
    DsHttpTransport t;
    // The settings are the server's address and a switch. The transport has not been opened here;
    // SetPrint has to do that.
    DsFisServisi servis(t, {QStringLiteral("127.0.0.1:%1").arg(http.port()), 1});
    EXPECT_EQ(servis.SetPrint(iade(), dm.EskiYeniBakiye), DsFisServisi::Yazdirma::Gonderildi);

    ASSERT_EQ(http.requests().size(), 1);
    const QByteArray path = http.requests().at(0).path;
    const QByteArray prefix = "/datasnap/rest/TServerMethods1/SetPrint/";
    // Fatal, because the prefix is cut off by its length below and the rest would be nonsense if
    // the path began differently.
    ASSERT_TRUE(path.startsWith(prefix)) << path.constData();
    QStringList args;
    // Split first, decode after. The slash in the description arrives as %2F; decoding the whole
    // path first would give one argument too many.
    for (const QByteArray& s : path.mid(prefix.size()).split('/'))
        args << QUrl::fromPercentEncoding(s);
    // On a return slip IadeTutar, Iskonto and KdvTutar go out as 0 although the slip holds 50.111,
    // 10.555 and 222.2222. Tutar 1234.5678 becomes 1234.57 and TopTutar 1456.789 becomes 1456.79.
    // The final 1 is the EskiYeniBakiye value passed in.
    EXPECT_EQ(args, (QStringList{"SatisIade", "000123", "09.11.2025", "120.01.001", "TL", "İade / fiş", "1234.57",
                                 "0", "0", "0", "1456.79", "true", "1"}));

    // a despatch sends its return total, discount and VAT, rounded
    DsFisBelgesi satis = iade();
    // Only the kind changes, so the different amounts below can only come from Tip.
    satis.Tip = QStringLiteral("Satis");
    servis.SetPrint(satis, 0);
    const QList<QByteArray> seg = http.requests().at(1).path.mid(prefix.size()).split('/');
    ASSERT_EQ(seg.size(), 13);
    // Arguments 7 to 11 are the five amounts. The three that were 0 on the return slip now carry
    // their rounded values, for example 50.111 as 50.11.
    EXPECT_EQ(seg.mid(6, 5), (QList<QByteArray>{"1234.57", "50.11", "10.56", "222.22", "1456.79"}));
    EXPECT_EQ(seg.at(12), "0");
    // A successful print stays silent, unlike the SMS, which reports both the connection and the
    // answer.
    EXPECT_TRUE(script.shown().isEmpty());
}

// Remote printing needs both a server address and the switch. If either is missing, SetPrint must
// answer Yerel without touching the transport, so an installation without a server never waits for
// one.
TEST_F(DsFisTest, WithoutBothSettingsNoClientIsMadeAndTheSlipPrintsLocally)
{
    // the data module's connection stays closed until a configured caller opens it
    EXPECT_FALSE(dm.SQLConnection1().connected());
    EXPECT_EQ(DsFisServisi(dm.SQLConnection1(), {}).SetPrint(iade(), 1), DsFisServisi::Yazdirma::Yerel);
    // Asking for the connection object and running SetPrint without settings must both leave it
    // closed.
    EXPECT_FALSE(dm.SQLConnection1().connected());

    // An empty address, an address of blanks only, a good address with the switch at 0, and
    // default settings: each lacks at least one of the two conditions.
    const DsAyarlari cases[] = {{QString(), 1}, {QStringLiteral("  "), 1}, {QStringLiteral("srv"), 0}, {}};
    for (const DsAyarlari& a : cases) {
        // A new transport for each case, so the counts below belong to that case alone.
        DsFakeTransport fake;
        DsFisServisi servis(fake, a);
        EXPECT_EQ(servis.SetPrint(iade(), 1), DsFisServisi::Yazdirma::Yerel) << a.sunucu.toStdString();
        // Zero opens shows that the settings are checked before any attempt to connect, not after
        // a failed one.
        EXPECT_EQ(fake.opens, 0);
        EXPECT_TRUE(fake.calls.isEmpty());
    }
    // Falling back to the local printer is normal and must not show a message.
    EXPECT_TRUE(script.shown().isEmpty());
}

// SetPrint opens the transport on every call, even when it is already open, and makes a new client
// each time. A connection that was lost since the last slip is therefore replaced before printing.
TEST_F(DsFisTest, PrintingReopensAnOpenConnectionAndAServerErrorReachesTheCaller)
{
    DsFakeTransport fake;
    DsFisServisi servis(fake, {QStringLiteral("srv"), 1});
    servis.SetPrint(iade(), 1);
    servis.SetPrint(iade(), 1);
    EXPECT_EQ(fake.opens, 2) << "an open connection is opened again";
    EXPECT_EQ(fake.address, QStringLiteral("srv"));
    // Each client prepares its own command, so two preparations for two prints prove that no
    // client was kept.
    EXPECT_EQ(fake.prepared.value(QStringLiteral("TServerMethods1.SetPrint")), 2) << "one client per print";

    fake.on(QStringLiteral("TServerMethods1.SetPrint"),
            [](const QList<DsParam>&) -> QJsonValue { throw DsServerError(QStringLiteral("Yazıcı yok")); });
    // An error from the server goes on to the caller as an exception, whereas a failed connection
    // is turned into the result Baglanamadi. Callers of SetPrint have to handle both.
    EXPECT_THROW(servis.SetPrint(iade(), 1), DsServerError);
    EXPECT_TRUE(script.shown().isEmpty());
}

// A failed connection must not escape as an exception from either call: SetPrint returns
// Baglanamadi and SmsGonder an empty optional, each after its own message.
TEST_F(DsFisTest, WithTheServerDownPrintAndSmsSayTheirOwnMessage)
{
    DsHttpTransport t;
    DsFisServisi servis(t, {QStringLiteral("127.0.0.1:%1").arg(closedPort()), 1});
    EXPECT_EQ(servis.SetPrint(iade(), 1), DsFisServisi::Yazdirma::Baglanamadi);
    // The failed open must leave the transport closed, so SmsGonder below makes a fresh attempt.
    EXPECT_FALSE(t.connected());
    EXPECT_FALSE(servis.SmsGonder(123, QStringLiteral("05321234567"), QStringLiteral("AB12CD"), {}).has_value());
    // The first text belongs to the print and the second to the SMS, in calling order. The
    // spelling is compared exactly, so the texts cannot be changed in one place only.
    EXPECT_EQ(script.shown(), (QStringList{"Ds Baglantı Başarısız!", "Sunucu ile Bağlantı Kurulamadı!"}));

    script.clearShown();
    DsFakeTransport fake;
    // Without an address SmsGonder does not try to connect but still shows its message. SetPrint
    // stays silent in the same case, because it can print locally and an SMS has no such fallback.
    DsFisServisi yok(fake, {QString(), 1});
    EXPECT_FALSE(yok.SmsGonder(1, {}, {}, {}).has_value());
    EXPECT_EQ(fake.opens, 0);
    EXPECT_EQ(script.shown(), QStringList{"Sunucu ile Bağlantı Kurulamadı!"});
}

// The SMS settings are placed behind the slip's own arguments, in the order the method table gives
// for SmsGonder, and the server's answer is both returned and shown.
TEST_F(DsFisTest, TheSmsGoesWithItsArgumentsInOrderAndTheAnswerIsShownUnchanged)
{
    DsFakeTransport fake;
    // The blanks in front and the line break at the end are there on purpose: any trimming on the
    // way would change the returned or the shown text.
    fake.on(QStringLiteral("TServerMethods1.SmsGonder"),
            [](const QList<DsParam>&) { return QJsonValue(QStringLiteral("  SMS gönderildi (1 kredi)\n")); });
    DsFisServisi servis(fake, {QStringLiteral("srv"), 1});
    // Filled by position, so the order of the fields in DsSmsAyarlari matters; the list of sent
    // values below would reveal a swap.
    DsSmsAyarlari sms{QStringLiteral("https://resim"), QStringLiteral("K1"), QStringLiteral("kadi"),
                      QStringLiteral("sifre"), QStringLiteral("FIRMA")};
    EXPECT_EQ(servis.SmsGonder(123, QStringLiteral("05321234567"), QStringLiteral("AB12CD"), sms),
              QStringLiteral("  SMS gönderildi (1 kredi)\n"));
    // The message about the connection comes first, since the transport was closed and SmsGonder
    // had to open it before sending.
    EXPECT_EQ(script.shown(), (QStringList{"Ds Baglantı Başarılı", "  SMS gönderildi (1 kredi)\n"}));
    ASSERT_EQ(fake.calls.size(), 1);
    QStringList sent;
    // Every value is turned into text so that the number and the texts fit in one comparison.
    for (const DsParam& p : fake.calls.at(0).args)
        sent << p.value.toVariant().toString();
    EXPECT_EQ(sent, (QStringList{"123", "05321234567", "AB12CD", "https://resim", "K1", "kadi", "sifre", "FIRMA"}));
    // Needed besides the list above, where the number 123 and the text "123" would look the same.
    EXPECT_EQ(fake.calls.at(0).args.at(0).type, DsType::Integer);

    // already connected: no second connection, no second success message
    script.clearShown();
    // SmsGonder reuses an open connection, unlike SetPrint, so the open count stays at 1 and only
    // the server's answer is shown.
    servis.SmsGonder(124, QStringLiteral("05321234567"), QStringLiteral("EF34GH"), sms);
    EXPECT_EQ(fake.opens, 1);
    EXPECT_EQ(script.shown(), QStringList{"  SMS gönderildi (1 kredi)\n"});
}
