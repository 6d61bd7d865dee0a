# Picture 1
page backdrop=story/backdrops/tower

# Picture 2
page backdrop=story/backdrops/penthouse
  prop story/props/gold_heap x=-150 y=-190 scale=0.9
  prop story/props/gold_heap x=160 y=-190 scale=0.8
  figure tycoon deadpan x=0 y=-240 scale=1.3

# Picture 3
page backdrop=story/backdrops/penthouse
  figure secretary deadpan x=0 y=-240 scale=1.3 flip

# Picture 4
page backdrop=story/backdrops/penthouse
  prop story/props/telescope x=90 y=-180 scale=1.1
  figure tycoon shocked x=-80 y=-180

# Picture 5
page backdrop=story/backdrops/street
  figure drovik1 smile x=-50 y=-165 scale=0.7
  figure kid smile x=90 y=-165 scale=0.55 flip
  prop story/props/pigeon x=170 y=-175 scale=0.5 flip

# Picture 6
page backdrop=story/backdrops/rays
  figure drovik1_b laugh x=-30 y=-270 scale=1.5
  prop story/props/coin x=115 y=90
  prop story/props/sparkles x=175 y=90 scale=0.6

# Picture 7
page backdrop=story/backdrops/avenue
  prop story/props/limousine x=0 y=-170 scale=1.05
  prop story/props/pigeon x=20 y=-58 scale=0.5

# Picture 8
page backdrop=story/backdrops/street
  prop story/props/limousine x=230 y=-140 scale=0.9 flip
  figure drovik1 worried x=-145 y=-180 scale=0.8
  figure secretary deadpan x=80 y=-185 scale=0.85 flip

# Picture 9
page backdrop=story/backdrops/rays
  figure secretary smile x=70 y=-240 scale=1.3 flip
  prop story/props/letter x=-120 y=-60 scale=1.2

# Picture 10
page backdrop=story/backdrops/street
  figure drovik1 deadpan x=-130 y=-190
  figure secretary deadpan x=130 y=-190 flip

# Picture 11
page backdrop=story/backdrops/rays
  figure drovik1 shocked x=-125 y=-185 scale=0.95
  figure secretary smug x=130 y=-185 scale=0.95 flip
  prop story/props/gold_bar x=5 y=30 scale=1.1
  prop story/props/sparkles x=30 y=85 scale=0.5

# Picture 12
page backdrop=story/backdrops/street
  figure worker1 laugh x=-170 y=-130 scale=0.62
  figure worker3 laugh x=170 y=-130 scale=0.62 flip
  figure worker2 happy x=-70 y=-115 scale=0.58
  figure granny determined x=80 y=-115 scale=0.58 flip
  figure friend laugh x=130 y=-200 scale=0.72 flip
  figure kid laugh x=-130 y=-200 scale=0.6
  figure drovik_standing determined x=0 y=-200 scale=0.85

# Picture 13
page backdrop=story/backdrops/tower
  figure drovik_standing shocked x=-140 y=-215 scale=0.62

# Picture 14
page backdrop=story/backdrops/foyer
  figure guard deadpan x=150 y=-170 scale=0.75 flip
  figure drovik_standing worried x=-60 y=-185 scale=0.8

# Picture 15
page backdrop=story/backdrops/foyer
  figure secretary smile x=-125 y=-205 scale=1.1

# Picture 16
page backdrop=story/backdrops/foyer
  figure drovik_standing worried x=-130 y=-200
  figure secretary blink x=130 y=-200 flip

# Picture 17
page backdrop=story/backdrops/burst
  prop story/props/smoke x=-140 y=-190 scale=1.1
  prop story/props/smoke x=140 y=-190 scale=1.1 flip
  figure tycoon laugh x=0 y=-190 scale=1.15

# Picture 18
page backdrop=story/backdrops/arena
  figure guard angry x=-160 y=-150 scale=0.7
  figure passerby determined x=160 y=-150 scale=0.7 flip
  figure worker14 smug x=-60 y=-185 scale=0.72 flip
  figure shopkeeper determined x=60 y=-185 scale=0.72

# Picture 19
page backdrop=story/backdrops/arena
  prop story/props/gold_heap x=0 y=-185 scale=1.3
  figure tycoon smug x=0 y=-75 scale=0.85

# Picture 20
page backdrop=story/backdrops/burst
  figure guard love x=-150 y=-215 scale=0.95
  figure passerby laugh x=150 y=-215 scale=0.95 flip
  figure shopkeeper love x=0 y=-235 scale=1.05
  prop story/props/gold_bar x=-90 y=100 scale=0.8
  prop story/props/gold_bar x=100 y=120 scale=0.8

# Picture 21
page backdrop=story/backdrops/arena
  figure tycoon determined x=-70 y=-240 scale=1.3
  prop antiques/antique3 x=140 y=-150 scale=1.2

# Picture 22
page backdrop=story/backdrops/arena
  figure drovik1 smile x=-130 y=-170 scale=0.75
  prop story/props/scoop x=130 y=-165 scale=0.85
  figure tycoon smug x=40 y=-185 scale=0.72 flip

# Picture 23
page backdrop=story/backdrops/arena
  prop story/props/scoop x=-60 y=-175 scale=1.3
  figure tycoon happy x=140 y=-190 scale=0.9 flip

# Picture 24
page backdrop=story/backdrops/arena
  figure drovik1 smile x=0 y=-270 scale=1.5

# Picture 25
page backdrop=story/backdrops/burst
  figure tycoon angry x=0 y=-330 scale=1.7

# Picture 26
page backdrop=story/backdrops/arena
  prop story/props/gold_bar x=-150 y=40 scale=0.9 rotate=20
  prop story/props/gold_bar x=-60 y=100 scale=0.9 rotate=-15
  prop story/props/gold_bar x=40 y=20 scale=0.9 rotate=10
  prop story/props/gold_bar x=130 y=90 scale=0.9 rotate=-25
  prop story/props/gold_bar x=170 y=-30 scale=0.9 rotate=15
  prop story/props/gold_bar x=-30 y=-60 scale=0.9 rotate=-10
  figure drovik1 shocked x=-140 y=-185 scale=0.55
  figure tycoon laugh x=130 y=-185 scale=0.55 flip

# Picture 27
page backdrop=story/backdrops/arena
  prop story/props/gold_heap x=-110 y=-180
  prop story/props/scoop x=90 y=-175 scale=1.15
  prop story/props/gold_bar x=10 y=-40 scale=0.8

# Picture 28
page backdrop=story/backdrops/rays
  figure drovik1_b blink x=-50 y=-240 scale=1.3
  prop story/props/ring x=160 y=-20 scale=0.8
  prop story/props/gold_bar x=150 y=-178

# Picture 29
page backdrop=story/backdrops/arena
  figure drovik1 happy x=-110 y=-175 scale=0.9
  prop story/props/gold_heap x=70 y=-182 scale=0.8
  prop story/props/gold_bar x=20 y=60 scale=0.7 rotate=15
  prop story/props/gold_bar x=110 y=20 scale=0.7 rotate=-12
  prop story/props/ring x=-10 y=-20 scale=0.5

# Picture 30
page backdrop=story/backdrops/arena
  prop story/props/scoop x=-70 y=-175 scale=1.1
  prop story/props/smoke x=30 y=0 scale=0.8
  figure tycoon angry x=135 y=-185 scale=0.9 flip

# Picture 31
page backdrop=story/backdrops/burst
  prop story/props/scoop x=0 y=-160 scale=1.1 rotate=12
  prop story/props/smoke x=-120 y=-110 scale=1.2
  prop story/props/smoke x=130 y=-30 scale=1.2 flip
  prop story/props/gold_bar x=-140 y=100 scale=0.8 rotate=30
  prop story/props/gold_bar x=60 y=140 scale=0.7 rotate=-30

# Picture 32
page backdrop=story/backdrops/arena
  figure secretary deadpan x=60 y=-240 scale=1.3 flip
  prop story/props/scoop x=-150 y=-150 scale=0.6 flip

# Picture 33
page backdrop=story/backdrops/gloom
  prop story/props/scoop x=110 y=-165 scale=0.9
  prop story/props/smoke x=130 y=0 scale=0.8
  figure tycoon dizzy x=-80 y=-175 scale=0.9

# Picture 34
page backdrop=story/backdrops/gloom
  figure tycoon sad x=-60 y=-190 scale=1.05
  prop story/props/gold_bar x=110 y=-178 scale=1.1

# Picture 35
page backdrop=story/backdrops/rays
  figure tycoon shocked x=-70 y=-240 scale=1.3
  prop story/props/gold_bar x=110 y=-90 scale=1.2
  prop story/props/ring x=180 y=-50 scale=0.6

# Picture 36
page backdrop=story/backdrops/arena
  prop story/props/gold_heap x=-130 y=-160 scale=0.9
  figure drovik1 laugh x=-110 y=-190 scale=0.8
  figure tycoon laugh x=90 y=-190 scale=0.9 flip
  prop story/props/gold_bar x=185 y=-185 scale=0.6

# Picture 37
page backdrop=story/backdrops/terrace
  figure drovik1 smile x=-30 y=-240 scale=1.3
  prop story/props/teacup x=160 y=-182 scale=0.7

# Picture 38
page backdrop=story/backdrops/terrace
  figure tycoon smile x=30 y=-250 scale=1.3 flip
  prop story/props/gold_bar x=-150 y=-182 scale=0.9

# Picture 39
page backdrop=story/backdrops/terrace
  figure tycoon worried x=-125 y=-185 scale=0.95
  figure secretary smug x=130 y=-185 scale=0.95 flip

# Picture 40
page backdrop=story/backdrops/tower
  prop story/props/sparkles x=-130 y=60 scale=0.9
  prop story/props/sparkles x=140 y=100 scale=0.7
  prop story/props/sparkles x=120 y=-30 scale=0.5
  prop story/props/pigeon x=150 y=-195 scale=0.5 flip

# Picture 41
page backdrop=story/backdrops/burst
  figure tycoon determined x=-20 y=-230 scale=1.3
  prop story/props/gold_bar x=160 y=-60 scale=0.9

# Picture 42
page backdrop=story/backdrops/rays
  figure drovik1 smug x=0 y=-270 scale=1.5

# Picture 43
page backdrop=story/backdrops/foyer
  figure drovik1_b determined x=0 y=-195 scale=1.1
  prop story/props/ring x=170 y=0 scale=0.7
  prop story/props/gold_bar x=-150 y=40 scale=0.8 rotate=15
  prop story/props/gold_bar x=-160 y=-120 scale=0.8 rotate=-12
