page backdrop=story/backdrops/night_street term=Story_AlienGirlFriend_1
  figure drovik1 sleepy x=-10 y=-170 scale=0.75
  prop story/props/saucer x=130 y=120 scale=0.25

page backdrop=story/backdrops/night_street term=Story_AlienGirlFriend_2
  prop story/props/beam x=95 y=-190
  prop story/props/saucer x=95 y=85 scale=0.9
  figure worker11 blink x=95 y=-120 scale=0.75 flip
  figure drovik1 shocked x=-120 y=-180 scale=0.8

page backdrop=story/backdrops/night_street speaker=Name_Drovik term=Story_AlienGirlFriend_3
  figure drovik1_b smile x=-120 y=-175 scale=0.9
  figure worker11 shocked x=130 y=-175 scale=0.9 flip

page backdrop=story/backdrops/hearts speaker=Alba10 term=Story_AlienGirlFriend_4
  figure worker11 love x=0 y=-345 scale=1.95

page backdrop=story/backdrops/alien_plain term=Story_AlienGirlFriend_5
  prop planets/alien3 x=-90 y=-175 scale=1.1
  prop story/props/new_can x=-10 y=-110 scale=0.5
  prop planets/alien2 x=90 y=-175 scale=1.1 flip
  prop story/props/heart x=0 y=20 scale=0.9

page backdrop=story/backdrops/night_street speaker=Alba10 term=Story_AlienGirlFriend_6
  figure worker11 happy x=120 y=-175 scale=0.9 flip
  figure drovik1 dizzy x=-130 y=-175 scale=0.9
  prop artifacts/artifact11 x=-5 y=40 scale=0.6

page backdrop=story/backdrops/burst speaker=Name_Drovik term=Story_AlienGirlFriend_7
  figure drovik1 shocked x=0 y=-310 scale=1.7

page backdrop=story/backdrops/gloom speaker=Alba10 term=Story_AlienGirlFriend_8
  figure worker11 cry x=115 y=-175 scale=0.9 flip
  figure drovik1 worried x=-135 y=-175 scale=0.9

page backdrop=story/backdrops/street speaker=Alba10 term=Story_AlienGirlFriend_9
  figure worker11 determined x=-70 y=-175 scale=0.9
  prop story/props/books x=110 y=-178
  prop story/props/pigeon x=110 y=-62 scale=0.7 flip

page backdrop=story/backdrops/rays speaker=Name_Drovik term=Story_AlienGirlFriend_10
  figure drovik_standing worried x=-120 y=-175 scale=0.9
  figure worker11 smile x=130 y=-175 scale=0.9 flip

page backdrop=rooms/room25 speaker=Alba10 term=Story_AlienGirlFriend_11
  prop story/props/gold_heap x=-90 y=-170
  figure worker11 deadpan x=120 y=-175 scale=0.9 flip

page backdrop=story/backdrops/gallery speaker=Alba10 term=Story_AlienGirlFriend_12
  prop pictures/picture1 x=-40 y=-40 scale=1.4
  figure worker11 shocked x=135 y=-185 scale=0.85 flip
  figure drovik_standing deadpan x=-165 y=-190 scale=0.65

page backdrop=rooms/room7 term=Story_AlienGirlFriend_13
  figure worker11 sleepy x=100 y=-165 scale=0.7 flip
  figure drovik_standing sad x=-90 y=-165 scale=0.7

page backdrop=story/backdrops/rain term=Story_AlienGirlFriend_14
  figure drovik_standing sad x=-135 y=-175 scale=0.9
  figure worker11 worried x=115 y=-175 scale=0.9 flip

page backdrop=rooms/room5 speaker=Name_Drovik term=Story_AlienGirlFriend_15
  figure drovik_standing happy x=-125 y=-175 scale=0.9
  prop story/props/soup x=0 y=-180 scale=0.9
  figure worker11 smile x=125 y=-175 scale=0.9 flip

page backdrop=rooms/room5 speaker=Alba10 term=Story_AlienGirlFriend_16
  figure worker11 deadpan x=30 y=-345 scale=1.95 flip

page backdrop=rooms/room5 speaker=Name_Drovik term=Story_AlienGirlFriend_17
  figure drovik_standing smile x=-60 y=-240 scale=1.3
  prop story/props/soup x=140 y=-178

page backdrop=story/backdrops/saucer_cabin term=Story_AlienGirlFriend_18
  figure worker11 worried x=-40 y=-175 scale=0.9
  prop story/props/books x=120 y=-178

page backdrop=story/backdrops/avenue term=Story_AlienGirlFriend_19
  prop story/props/saucer x=0 y=-10 scale=1.85
  figure drovik_standing shocked x=-60 y=-175 scale=0.45
  figure worker11 worried x=30 y=-175 scale=0.45
  prop story/props/pigeon x=140 y=-180 scale=0.4

page backdrop=story/backdrops/burst speaker=Name_AlienFather term=Story_AlienGirlFriend_20
  figure alien_father angry x=0 y=-240 scale=1.3

page backdrop=story/backdrops/saucer_cabin speaker=Name_AlienFather term=Story_AlienGirlFriend_21
  figure alien_father deadpan x=120 y=-180 flip
  figure drovik1 worried x=-130 y=-175 scale=0.8

page backdrop=story/backdrops/saucer_cabin speaker=Name_Drovik term=Story_AlienGirlFriend_22
  figure drovik1 smug x=-30 y=-240 scale=1.3

page backdrop=story/backdrops/saucer_cabin speaker=Alba10 term=Story_AlienGirlFriend_23
  figure worker11 determined x=-120 y=-175 scale=0.9
  figure alien_father worried x=130 y=-175 scale=0.9 flip

page backdrop=story/backdrops/street term=Story_AlienGirlFriend_24
  figure granny deadpan x=-175 y=-175 scale=0.68
  figure friend_empty_handed smile x=-75 y=-178 scale=0.7
  figure alien_father deadpan x=155 y=-178 scale=0.78 flip
  prop story/props/crate x=40 y=-190 scale=0.6
  prop story/props/sandwich x=40 y=-144 scale=0.7

page backdrop=story/backdrops/street speaker=Name_Granny term=Story_AlienGirlFriend_25
  figure granny smug x=-70 y=-240 scale=1.3
  prop story/props/crate x=135 y=-180 scale=0.9
  prop story/props/sandwich x=135 y=-116

page backdrop=story/backdrops/street speaker=Name_Friend term=Story_AlienGirlFriend_26
  figure friend_empty_handed worried x=60 y=-240 scale=1.3 flip
  prop story/props/sandwich x=-72 y=-70

page backdrop=story/backdrops/burst speaker=Name_AlienFather term=Story_AlienGirlFriend_27
  figure alien_father shocked x=0 y=-345 scale=1.95

page backdrop=story/backdrops/street term=Story_AlienGirlFriend_28
  figure alien_father sad x=-40 y=-170 scale=0.8
  prop story/props/sandwich x=90 y=-110 scale=0.8
  prop story/props/crate x=90 y=-175

page backdrop=story/backdrops/rays speaker=Name_AlienFather term=Story_AlienGirlFriend_29
  figure alien_father worried x=100 y=-175 scale=0.9 flip
  figure kid love x=-120 y=-175 scale=0.7
  prop story/props/sandwich x=-10 y=-50 scale=0.8

page backdrop=story/backdrops/space term=Story_AlienGirlFriend_30
  prop story/props/earth x=0 y=-120 scale=1.6
  prop story/props/saucer x=150 y=90 scale=0.45
  prop story/props/sparkles x=-150 y=50 scale=0.7

page backdrop=story/backdrops/night_street speaker=Alba10 term=Story_AlienGirlFriend_31
  figure worker11 sad x=130 y=-175 scale=0.9 flip
  figure drovik1 worried x=-120 y=-175 scale=0.9

page backdrop=story/backdrops/night_street speaker=Alba10 term=Story_AlienGirlFriend_32
  prop story/props/beam x=0 y=-200 scale=1.25
  figure worker11 cry x=0 y=-190 scale=1.1

page backdrop=story/backdrops/night_street term=Story_AlienGirlFriend_33
  figure drovik_standing determined x=-60 y=-240 scale=1.3
  prop story/props/coin x=130 y=-170 scale=0.7
  prop story/props/coin x=175 y=-185 scale=0.7
  prop story/props/coin x=150 y=-90 scale=0.7

page backdrop=story/backdrops/night_street speaker=Name_Drovik term=Story_AlienGirlFriend_34
  figure drovik_standing love x=-120 y=-175 scale=0.9
  figure worker11 shocked x=130 y=-175 scale=0.9 flip

page backdrop=story/backdrops/hearts speaker=Alba10 term=Story_AlienGirlFriend_35
  figure drovik_standing happy x=-65 y=-185 flip
  figure worker11 love x=70 y=-185
  prop story/props/heart x=0 y=120 scale=0.8
  prop story/props/pigeon x=185 y=-190 scale=0.6
  prop story/props/coin x=210 y=-165 scale=0.4

page backdrop=story/backdrops/street term=Story_AlienGirlFriend_36
  figure drovik1 happy x=-150 y=-178 scale=0.72
  figure worker11 laugh x=-10 y=-178 scale=0.72
  figure alien_father smug x=145 y=-178 scale=0.75
  prop story/props/saucer x=0 y=110 scale=0.45
