-- The valuations of the demo's knitwear: the model's cost on its card (a TL and a USD part)
-- and on its stock cards, with the cards' purchase and sale prices, so the inventory
-- valuation prices the autumn receipt and the stock value screen values the warehouses.

UPDATE sss_kr_modelkart SET mal_toptutar_0 = 180, mal_toptutar_1 = 2, mal_toptutar_2 = 0
  WHERE modelkod = 'KZK-2026';
UPDATE sss_kr_stokkart SET mal_toptutar_0 = 180, mal_toptutar_1 = 2, mal_toptutar_2 = 0, alisfiyat1 = 250,
    satisfiyat1 = 499.9
  WHERE modelkod = 'KZK-2026';
