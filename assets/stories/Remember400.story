page backdrop=story/backdrops/snow term=Story_Remember400_1
  figure drovik1 worried x=30 y=-170 scale=0.75

page backdrop=story/backdrops/street term=Story_Remember400_2
  prop story/props/can x=-20 y=-175 scale=1.4
  prop story/props/coin x=-20 y=-20
  prop story/props/sparkles x=80 y=-40 scale=0.6

page backdrop=story/backdrops/night_street term=Story_Remember400_3
  figure drovik1 sleepy x=-20 y=-175 scale=0.9
  prop story/props/coin x=75 y=60 scale=0.7

page backdrop=story/backdrops/night_street term=Story_Remember400_4
  figure drovik1 worried x=0 y=-310 scale=1.7

page backdrop=story/backdrops/street speaker=Name_Hermit term=Story_Remember400_5
  figure proxy deadpan x=-125 y=-165 scale=0.9
  figure drovik1 shocked x=125 y=-175 scale=0.9 flip

page backdrop=story/backdrops/street term=Story_Remember400_6
  figure drovik1 smile x=-130 y=-175 scale=0.8
  figure passerby sad x=20 y=-175 scale=0.8 flip
  figure guard sleepy x=155 y=-170 scale=0.75 flip

page backdrop=story/backdrops/rays term=Story_Remember400_7
  figure drovik1 happy x=-120 y=-175 scale=0.9
  figure passerby cry x=130 y=-175 scale=0.9 flip

page backdrop=story/backdrops/snow speaker=Name_Granny term=Story_Remember400_8
  figure granny angry x=135 y=-175 scale=0.9 flip
  figure drovik1 shocked x=-110 y=-175 scale=0.9

page backdrop=story/backdrops/snow speaker=Name_Granny term=Story_Remember400_9
  figure granny smile x=60 y=-240 scale=1.3 flip
  prop story/props/soup x=-120 y=-178 scale=1.1

page backdrop=story/backdrops/street term=Story_Remember400_10
  figure drovik1 worried x=-90 y=-175 scale=0.9
  prop story/props/postcards x=110 y=-90 scale=1.3

page backdrop=story/backdrops/street term=Story_Remember400_11
  prop story/props/parcel x=130 y=-180 scale=0.9
  figure drovik1 smile x=-30 y=-175 scale=0.9

page backdrop=story/backdrops/street speaker=Name_Kid term=Story_Remember400_12
  figure kid smile x=125 y=-175 scale=0.75 flip
  figure drovik1 deadpan x=-105 y=-175 scale=0.9

page backdrop=story/backdrops/rays term=Story_Remember400_13
  figure drovik1 shocked x=0 y=-310 scale=1.7

page backdrop=story/backdrops/street term=Story_Remember400_14
  figure drovik1_b determined x=-20 y=-180
  prop story/props/ring x=150 y=0 scale=0.7
  prop story/props/coin x=120 y=110 scale=0.6
  prop story/props/coin x=60 y=130 scale=0.5

page backdrop=story/backdrops/avenue term=Story_Remember400_15
  prop buildings/house2_1 x=-150 y=-120 scale=0.9
  prop buildings/house4_1 x=150 y=-120 scale=0.9
  figure worker1 happy x=-110 y=-190 scale=0.6
  figure worker3 laugh x=120 y=-190 scale=0.6 flip
  figure drovik1 laugh x=0 y=-185 scale=0.8

page backdrop=story/backdrops/night_street term=Story_Remember400_16
  figure drovik1 blink x=20 y=-180 scale=0.9
  prop story/props/teacup x=160 y=-182 scale=0.6
  prop story/props/teacup x=-110 y=-185 scale=0.6
  prop story/props/teacup x=-160 y=-178 scale=0.6

page backdrop=story/backdrops/night_street term=Story_Remember400_17
  prop story/props/tram x=70 y=-135
  figure drovik1 blink x=-150 y=-190 scale=0.65

page backdrop=story/backdrops/night_street speaker=Name_Drovik term=Story_Remember400_18
  figure drovik1 shocked x=-125 y=-175 scale=0.9
  figure friend_empty_handed shocked x=125 y=-175 scale=0.9 flip
  prop story/props/coin x=0 y=60 scale=0.7

page backdrop=story/backdrops/night_street speaker=Name_Friend term=Story_Remember400_19
  figure friend_empty_handed worried x=0 y=-345 scale=1.95

page backdrop=story/backdrops/night_street speaker=Name_Drovik term=Story_Remember400_20
  figure drovik1 cry x=-100 y=-240 scale=1.3
  figure friend_empty_handed sad x=150 y=-175 scale=0.8 flip

page backdrop=story/backdrops/night_street speaker=Name_Friend term=Story_Remember400_21
  figure friend_empty_handed deadpan x=60 y=-240 scale=1.3 flip

page backdrop=story/backdrops/gloom speaker=Name_Drovik term=Story_Remember400_22
  figure drovik_standing sad x=-120 y=-175 scale=0.9
  figure friend_empty_handed blink x=130 y=-175 scale=0.9 flip

page backdrop=story/backdrops/lane term=Story_Remember400_23
  figure drovik_standing cry x=-140 y=-175 scale=0.9
  figure friend_empty_handed cry x=140 y=-175 scale=0.9 flip
  prop story/props/sandwich x=20 y=-52 scale=0.7
  prop story/props/sandwich x=62 y=-52 scale=0.7 flip

page backdrop=story/backdrops/lane speaker=Name_Friend term=Story_Remember400_24
  prop story/props/tram x=-60 y=-120 scale=0.95
  figure friend_empty_handed smug x=130 y=-190 scale=0.95 flip

page backdrop=story/backdrops/lane term=Story_Remember400_25
  prop story/props/tram x=0 y=-125 scale=1.15

page backdrop=story/backdrops/hill term=Story_Remember400_26
  prop buildings/house1_1 x=-70 y=-130 scale=1.3
  figure drovik_standing worried x=90 y=-175 scale=0.65 flip

page backdrop=story/backdrops/kitchen speaker=Name_Mother term=Story_Remember400_27
  figure mother deadpan x=110 y=-175 scale=0.9 flip
  figure drovik_standing shocked x=-135 y=-175 scale=0.9

page backdrop=story/backdrops/kitchen speaker=Name_Drovik term=Story_Remember400_28
  figure drovik_standing sad x=-50 y=-240 scale=1.3
  prop story/props/postcards x=150 y=-150 scale=0.9

page backdrop=story/backdrops/kitchen speaker=Name_Mother term=Story_Remember400_29
  figure mother smug x=0 y=-345 scale=1.95

page backdrop=story/backdrops/street speaker=Name_Mother term=Story_Remember400_30
  figure drovik1 sleepy x=140 y=-140 scale=0.5 flip
  figure mother_empty_handed sad x=-110 y=-215 scale=1.15

page backdrop=story/backdrops/kitchen term=Story_Remember400_31
  figure drovik_standing cry x=-60 y=-175 scale=0.9 flip
  figure mother_empty_handed cry x=60 y=-175 scale=0.9

page backdrop=story/backdrops/kitchen speaker=Name_Mother term=Story_Remember400_32
  figure mother smile x=130 y=-175 scale=0.9 flip
  prop story/props/table x=-80 y=-182
  prop story/props/soup x=-140 y=-92 scale=0.6
  prop story/props/soup x=-80 y=-92 scale=0.6
  prop story/props/soup x=-20 y=-92 scale=0.6

page backdrop=story/backdrops/workshop_night term=Story_Remember400_33
  prop story/props/sheet x=20 y=-175
  figure drovik_standing worried x=-160 y=-180 scale=0.75

page backdrop=story/backdrops/workshop_night term=Story_Remember400_34
  prop story/props/sheet x=0 y=-180 scale=1.55

page backdrop=story/backdrops/rays term=Story_Remember400_35
  prop story/props/tin_bicycle x=0 y=-178 scale=1.75
  prop story/props/sparkles x=165 y=70 scale=0.7
  prop story/props/sparkles x=-170 y=40 scale=0.5

page backdrop=story/backdrops/workshop_night term=Story_Remember400_36
  prop story/props/tin_bicycle x=90 y=-178 scale=0.75
  figure drovik_standing cry x=-90 y=-180

page backdrop=story/backdrops/workshop_night term=Story_Remember400_37
  prop story/props/notebook x=0 y=-150 scale=2.1

page backdrop=story/backdrops/workshop speaker=Name_Father term=Story_Remember400_38
  figure father happy x=-80 y=-175 scale=0.9
  figure drovik_child angry x=140 y=-175 scale=0.7 flip

page backdrop=story/backdrops/lane speaker=Name_Father term=Story_Remember400_39
  figure father smug x=-70 y=-165 scale=0.75
  figure drovik_child laugh x=60 y=-165 scale=0.58

page backdrop=story/backdrops/workshop speaker=Name_Father term=Story_Remember400_40
  figure father smile x=90 y=-175 scale=0.9 flip
  prop story/props/tin_bicycle x=-90 y=-180 scale=0.85

page backdrop=story/backdrops/ward speaker=Name_Father term=Story_Remember400_41
  figure father happy x=-40 y=-130 scale=0.75
  prop story/props/bed x=-10 y=-180 scale=1.1
  prop story/props/grapes x=45 y=-98 scale=0.7
  prop story/props/grapes x=90 y=-98 scale=0.6
  prop story/props/grapes x=175 y=-185 scale=0.9

page backdrop=story/backdrops/workshop speaker=Name_Father term=Story_Remember400_42
  figure father blink x=0 y=-345 scale=1.95

page backdrop=story/backdrops/workshop_night speaker=Name_Father term=Story_Remember400_43
  prop story/props/notebook x=-30 y=-165 scale=1.5
  prop story/props/hammer x=140 y=-182 scale=0.9

page backdrop=story/backdrops/workshop term=Story_Remember400_44
  prop story/props/tin_bicycle x=100 y=-178 scale=0.8
  figure drovik1 blink x=-80 y=-175 scale=0.9

page backdrop=story/backdrops/hill speaker=Name_Drovik term=Story_Remember400_45
  prop story/props/headstone x=60 y=-160
  figure drovik_standing smile x=-110 y=-175 scale=0.85

page backdrop=story/backdrops/rain term=Story_Remember400_46
  figure partner cry x=95 y=-170 scale=0.8 flip
  figure drovik_standing shocked x=-135 y=-180 scale=0.85

page backdrop=story/backdrops/rain speaker=Name_Partner term=Story_Remember400_47
  figure partner sad x=0 y=-345 scale=1.95

page backdrop=story/backdrops/night_street term=Story_Remember400_48
  figure drovik_standing deadpan x=-90 y=-175 scale=0.9
  figure partner shocked x=70 y=-175 scale=0.9
  prop story/props/ring x=160 y=20 scale=0.5

page backdrop=story/backdrops/night_street speaker=Name_Drovik term=Story_Remember400_49
  figure drovik_standing smile x=-125 y=-175 scale=0.9
  prop story/props/soup x=0 y=-182 scale=0.8
  figure partner cry x=125 y=-175 scale=0.9 flip

page backdrop=story/backdrops/street speaker=Name_Kid term=Story_Remember400_50
  figure kid love x=140 y=-178 scale=0.75 flip
  prop story/props/tin_bicycle x=10 y=-182 scale=0.75
  figure drovik_standing happy x=-140 y=-175 scale=0.85

page backdrop=story/backdrops/lane term=Story_Remember400_51
  figure kid laugh x=105 y=-105 scale=0.55
  prop story/props/tin_bicycle x=115 y=-150 scale=0.7
  figure mother_empty_handed happy x=-185 y=-178 scale=0.6
  figure friend_empty_handed laugh x=-105 y=-182 scale=0.62
  figure drovik_standing laugh x=-20 y=-185 scale=0.62

page backdrop=story/backdrops/rays term=Story_Remember400_52
  figure drovik1 happy x=-10 y=-240 scale=1.3
  prop story/props/ring x=175 y=0 scale=0.6
