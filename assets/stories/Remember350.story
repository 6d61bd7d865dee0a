page backdrop=story/backdrops/rain term=Story_Remember350_1
  figure drovik1 sad x=-30 y=-180 scale=0.95

page backdrop=story/backdrops/depot speaker=Name_Partner term=Story_Remember350_2
  figure partner smile x=-115 y=-175 scale=0.9
  figure drovik_clerk love x=135 y=-175 scale=0.9 flip

page backdrop=story/backdrops/depot speaker=Name_Friend term=Story_Remember350_3
  figure friend_empty_handed worried x=60 y=-240 scale=1.3 flip
  prop story/props/contract x=-140 y=-120 scale=1.2

page backdrop=story/backdrops/rays term=Story_Remember350_4
  prop story/props/contract x=0 y=-130 scale=2.1

page backdrop=story/backdrops/avenue term=Story_Remember350_5
  prop buildings/house5_2 x=80 y=-135 scale=1.35
  figure drovik_boss cool x=-110 y=-185 scale=0.9

page backdrop=story/backdrops/office term=Story_Remember350_6
  figure drovik_boss smug x=0 y=-150 scale=0.95
  prop story/props/desk x=0 y=-190 scale=1.1
  prop story/props/can x=160 y=-182 scale=0.5

page backdrop=story/backdrops/office speaker=Name_Partner term=Story_Remember350_7
  figure partner smug x=110 y=-175 scale=0.9 flip
  prop story/props/scoop x=-100 y=-170 scale=0.95 flip

page backdrop=story/backdrops/depot speaker=Name_Partner term=Story_Remember350_8
  prop story/props/tins x=-140 y=-178
  prop story/props/tins x=-20 y=-178
  figure partner cool x=130 y=-175 scale=0.9 flip

page backdrop=story/backdrops/depot speaker=Name_Drovik term=Story_Remember350_9
  figure drovik_boss deadpan x=-120 y=-175 scale=0.9
  figure father sad x=130 y=-175 scale=0.9 flip

page backdrop=story/backdrops/depot speaker=Name_Father term=Story_Remember350_10
  figure father smile x=0 y=-345 scale=1.95

page backdrop=story/backdrops/lane term=Story_Remember350_11
  prop story/props/limousine x=-50 y=-125 scale=0.85
  figure father smile x=165 y=-195 scale=0.7 flip

page backdrop=story/backdrops/office speaker=Name_Friend term=Story_Remember350_12
  figure friend_empty_handed angry x=-110 y=-175 scale=0.9
  figure drovik_boss_empty_handed worried x=135 y=-175 scale=0.9 flip

page backdrop=story/backdrops/burst speaker=Name_Drovik term=Story_Remember350_13
  figure drovik_boss angry x=0 y=-345 scale=1.95

page backdrop=story/backdrops/gloom speaker=Name_Friend term=Story_Remember350_14
  figure friend_empty_handed sad x=0 y=-240 scale=1.3

page backdrop=story/backdrops/office_night term=Story_Remember350_15
  prop story/props/desk x=0 y=-185 scale=1.2
  prop story/props/sandwich x=0 y=-68 scale=0.9

page backdrop=story/backdrops/kitchen speaker=Name_Mother term=Story_Remember350_16
  figure mother_empty_handed worried x=-50 y=-240 scale=1.3
  prop antiques/antique2 x=150 y=-178

page backdrop=story/backdrops/office_night speaker=Name_Drovik term=Story_Remember350_17
  figure drovik_boss_empty_handed worried x=0 y=-150 scale=0.95
  prop story/props/desk x=0 y=-190 scale=1.1
  prop antiques/antique2 x=-50 y=-88 scale=0.55

page backdrop=story/backdrops/ward term=Story_Remember350_18
  figure father smile x=-60 y=-130 scale=0.72
  prop story/props/bed x=-30 y=-180 scale=1.1
  prop story/props/grapes x=20 y=-98 scale=0.7
  prop story/props/grapes x=65 y=-98 scale=0.6
  prop story/props/parcel x=170 y=-182 scale=0.8
  prop story/props/grapes x=170 y=-112 scale=0.8
  prop story/props/grapes x=-190 y=-190 scale=0.7

page backdrop=story/backdrops/ward term=Story_Remember350_19
  prop story/props/bed x=-70 y=-175
  prop story/props/hammer x=-50 y=-106 scale=0.6
  figure drovik_boss_empty_handed shocked x=140 y=-180 scale=0.85 flip

page backdrop=story/backdrops/hill term=Story_Remember350_20
  prop story/props/headstone x=0 y=-150 scale=0.9
  figure mother_empty_handed cry x=-120 y=-170 scale=0.7
  figure drovik_boss_empty_handed sad x=120 y=-170 scale=0.7 flip

page backdrop=story/backdrops/hill speaker=Name_Mother term=Story_Remember350_21
  figure mother_empty_handed sad x=-115 y=-175 scale=0.9
  figure drovik_boss_empty_handed cry x=135 y=-175 scale=0.9 flip

page backdrop=story/backdrops/office_night term=Story_Remember350_22
  figure drovik_boss_empty_handed deadpan x=60 y=-160 scale=0.65

page backdrop=story/backdrops/depot term=Story_Remember350_23
  prop story/props/tins x=120 y=-178 scale=1.1
  figure drovik_boss_empty_handed worried x=-70 y=-175 scale=0.9

page backdrop=story/backdrops/office speaker=Name_Drovik term=Story_Remember350_24
  figure drovik_boss_empty_handed determined x=-120 y=-185
  figure partner deadpan x=135 y=-175 scale=0.9 flip

page backdrop=story/backdrops/office speaker=Name_Partner term=Story_Remember350_25
  figure partner smug x=0 y=-345 scale=1.95

page backdrop=story/backdrops/street term=Story_Remember350_26
  figure drovik_clerk sad x=-110 y=-175 scale=0.9
  prop story/props/coins x=10 y=-182 scale=0.7
  figure granny worried x=130 y=-175 scale=0.85 flip

page backdrop=story/backdrops/office speaker=Name_Guard term=Story_Remember350_27
  figure guard sad x=-115 y=-175 scale=0.9
  prop story/props/can x=10 y=-182 scale=0.6
  figure drovik_clerk shocked x=135 y=-175 scale=0.9 flip

page backdrop=story/backdrops/rain term=Story_Remember350_28
  figure drovik1 sad x=-60 y=-150 scale=0.55

page backdrop=story/backdrops/rain term=Story_Remember350_29
  figure drovik1 cry x=0 y=-300 scale=1.7

page backdrop=story/backdrops/gloom term=Story_Remember350_30
  prop story/props/can x=-30 y=-165 scale=2
  prop story/props/ring x=120 y=-90 scale=1.3

page backdrop=story/backdrops/night_street term=Story_Remember350_31
  figure drovik1 blink x=40 y=-170 scale=0.75
