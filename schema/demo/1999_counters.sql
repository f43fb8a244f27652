-- Every counter past the numbers the demo rows use: a document added on the demo company
-- never proposes, nor draws, a number that the seed already wrote. Runs after the other demo
-- scripts; a counter that is already further stays where it is.
MERGE INTO referanslar r
USING (SELECT t, MAX(n) AS m FROM (
    SELECT CAST('UretimEmriNo' AS VARCHAR(50)) AS t, uretimemrino AS n FROM tek_hr_basuretimemri
    UNION ALL SELECT 'UretimEmriNo', uretimemrino FROM tek_hr_deturetimemri
    UNION ALL SELECT 'IstasyonHareketNo', hareketno FROM tek_hr_basistasyonhareket
    UNION ALL SELECT 'IstasyonHareketNo', hareketno FROM tek_hr_detistasyonhareket
    UNION ALL SELECT 'FireHareketNo', hareketno FROM tek_hr_basfirehareket
    UNION ALL SELECT 'KesimHareketNo', hareketno FROM tek_hr_baskesim
    UNION ALL SELECT 'DikimTalimatiHareketNo', hareketno FROM tek_kr_dikim
    UNION ALL SELECT 'KaliteKontrol', id FROM sss_hr_baskalitekontrol
    UNION ALL SELECT 'SevkHareketNo', hareketno FROM sss_hr_bassevk
    UNION ALL SELECT 'SevkHareketNo', hareketno FROM sss_hr_basalisiade
    UNION ALL SELECT 'MalGirisHareketNo', hareketno FROM sss_hr_basmalgiris
    UNION ALL SELECT 'MalGirisHareketNo', hareketno FROM sss_hr_bassevkiade
    UNION ALL SELECT 'UretimdenMalGirisHareketNo', hareketno FROM sss_hr_basuretimdenmalgiris
    UNION ALL SELECT 'UretimdenMalGirisHareketNo', hareketno FROM tek_hr_basdefolugiris
    UNION ALL SELECT 'NakilHareketNo', hareketno FROM sss_hr_basnakil
    UNION ALL SELECT 'NakilHareketNo', hareketno FROM sss_hr_basstokrezerve
    UNION ALL SELECT 'NakilFiyatliHareketNo', hareketno FROM sss_hr_basnakilfiyatli
    UNION ALL SELECT 'SarfHareketNo', hareketno FROM sss_hr_bassarf
    UNION ALL SELECT 'RezervHareketNo', hareketno FROM sss_hr_basstokrezerveuretim
    UNION ALL SELECT 'SayimFisiHareketNo', hareketno FROM sss_hr_bassayimfisi
    UNION ALL SELECT 'SatinAlmaSiparisNo', hareketno FROM sss_hr_bassatinalmasiparis
    UNION ALL SELECT 'SatinAlmaSiparisTeklifNo', hareketno FROM sss_hr_bassatinalmateklif
    UNION ALL SELECT 'SatisSiparisNo', hareketno FROM sss_hr_bassatissiparis
    UNION ALL SELECT 'SatisSiparisTeklifNo', hareketno FROM sss_hr_bassatisteklif
    UNION ALL SELECT 'PerakendeHareketNo', hareketno FROM sss_hr_basperakende
    UNION ALL SELECT 'PerakendeHareketNo', hareketno FROM sss_hr_basperakendeiade
    UNION ALL SELECT 'PerakendeHareketNo', hareketno FROM sss_hr_basperakendedegisim
    UNION ALL SELECT 'FaturaSistemNo', sistemno FROM om_hr_basfatura
    UNION ALL SELECT 'OnMhsFis', hareketno FROM om_hr_basfis
    UNION ALL SELECT 'CariHareket', hareketno FROM om_hr_carihareket
    UNION ALL SELECT 'BasMahsup', hareketno FROM om_hr_basmahsup
    UNION ALL SELECT 'KasaIslemNo', hareketno FROM om_hr_baskasatahsil
    UNION ALL SELECT 'KasaIslemNo', hareketno FROM om_hr_baskasatediye
    UNION ALL SELECT 'HavaleIslemNo', hareketno FROM om_hr_bashavaletahsil
    UNION ALL SELECT 'HavaleIslemNo', hareketno FROM om_hr_bashavaletediye
    UNION ALL SELECT 'DovizCevirimHareketNo', hareketno FROM om_hr_dovizcevirim
    UNION ALL SELECT 'IstekNo', id FROM istek
    UNION ALL SELECT 'BordroNo', bordrono FROM om_hr_bascek
    UNION ALL SELECT 'SenetBordroNo', bordrono FROM om_hr_bassenet
    UNION ALL SELECT 'PlanGorev', hareketno FROM om_hr_basplangorev
  ) x WHERE n IS NOT NULL GROUP BY t) s
ON r.tabloadi = s.t
WHEN MATCHED AND COALESCE(r.referans, 0) < s.m THEN UPDATE SET referans = s.m
WHEN NOT MATCHED THEN INSERT (tabloadi, referans, aciklama) VALUES (s.t, s.m, '');
