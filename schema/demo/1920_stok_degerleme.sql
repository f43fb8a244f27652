-- The valuations of the demo's knitwear: its stock cards carry a cost of their own (a TL and a
-- USD part) and a sale price, so the stock value screen values the warehouses by either
-- basis; the inventory valuation prices the receipts by the model card's cost.

UPDATE sss_kr_stokkart SET mal_toptutar_0 = 180, mal_toptutar_1 = 2, mal_toptutar_2 = 0
  WHERE modelkod = 'KZK-2026' AND COALESCE(mal_toptutar_0, 0) = 0 AND COALESCE(mal_toptutar_1, 0) = 0;
UPDATE sss_kr_stokkart SET satisfiyat1 = 999.9
  WHERE modelkod = 'KZK-2026' AND COALESCE(satisfiyat1, 0) = 0;
