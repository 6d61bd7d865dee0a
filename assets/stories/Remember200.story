page backdrop=story/backdrops/street term=Story_Remember200_1
  figure drovik1 blink x=0 y=-180

page backdrop=story/backdrops/workshop term=Story_Remember200_2
  figure father smile x=40 y=-175 scale=0.9
  prop story/props/kettle x=-90 y=-182

page backdrop=story/backdrops/workshop speaker=Name_Father term=Story_Remember200_3
  figure father blink x=-90 y=-240 scale=1.3
  prop story/props/kettle x=95 y=-150 scale=1.3
  prop story/props/ring x=170 y=-50 scale=0.7

page backdrop=story/backdrops/shop_window term=Story_Remember200_4
  prop story/props/bicycle x=-40 y=-56 scale=1.1
  figure drovik_child love x=170 y=-245 scale=1.1

page backdrop=story/backdrops/kitchen term=Story_Remember200_5
  figure mother worried x=-140 y=-175 scale=0.9
  figure father happy x=140 y=-175 scale=0.9 flip
  prop story/props/table x=0 y=-185 scale=0.9
  prop story/props/new_can x=0 y=-106 scale=0.8

page backdrop=story/backdrops/rays speaker=Name_Father term=Story_Remember200_6
  figure father happy x=115 y=-175 scale=0.9 flip
  figure drovik_child deadpan x=-115 y=-175 scale=0.75

page backdrop=story/backdrops/burst term=Story_Remember200_7
  prop story/props/can x=20 y=-100 scale=2 rotate=-25

page backdrop=story/backdrops/kitchen term=Story_Remember200_8
  figure father sad x=-50 y=-240 scale=1.3
  prop story/props/can x=120 y=-178
  prop story/props/ring x=180 y=-90 scale=0.5

page backdrop=story/backdrops/workshop_night term=Story_Remember200_9
  figure drovik_child blink x=-80 y=-135 scale=0.7
  prop story/props/bed x=-60 y=-182
  figure father smile x=145 y=-182 scale=0.85 flip
  prop story/props/coin x=-18 y=20 scale=0.6

page backdrop=story/backdrops/kitchen speaker=Name_Mother term=Story_Remember200_10
  figure mother sad x=105 y=-175 scale=0.9 flip
  figure drovik_child shocked x=-125 y=-175 scale=0.75

page backdrop=story/backdrops/lane term=Story_Remember200_11
  prop story/props/tram x=-110 y=-125 scale=0.85
  figure father blink x=140 y=-180 scale=0.7 flip

page backdrop=story/backdrops/lane speaker=Name_Drovik term=Story_Remember200_12
  figure drovik_child cry x=-105 y=-178 scale=0.8
  figure father shocked x=125 y=-175 scale=0.9 flip

page backdrop=story/backdrops/lane speaker=Name_Father term=Story_Remember200_13
  figure father smile x=20 y=-345 scale=1.95

page backdrop=story/backdrops/lane term=Story_Remember200_14
  figure father laugh x=-40 y=-150 scale=0.62
  figure drovik_child happy x=60 y=-150 scale=0.48

page backdrop=story/backdrops/night_street term=Story_Remember200_15
  figure drovik1 smile x=30 y=-240 scale=1.3
  prop story/props/ring x=185 y=-20 scale=0.6
