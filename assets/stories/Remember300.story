page backdrop=story/backdrops/grocer term=Story_Remember300_1
  figure drovik_teen determined x=70 y=-175 scale=0.9 flip

page backdrop=story/backdrops/grocer speaker=Name_Shopkeeper term=Story_Remember300_2
  figure shopkeeper deadpan x=-100 y=-175 scale=0.9
  prop story/props/tins x=110 y=-180

page backdrop=story/backdrops/night_street term=Story_Remember300_3
  prop story/props/tins x=110 y=-178 scale=1.1
  figure drovik_teen worried x=-70 y=-175 scale=0.9
  prop story/props/ring x=190 y=-50 scale=0.55

page backdrop=story/backdrops/grocer speaker=Name_Shopkeeper term=Story_Remember300_4
  figure shopkeeper smug x=100 y=-240 scale=1.3 flip
  figure drovik_teen happy x=-150 y=-175 scale=0.75

page backdrop=rooms/room4 speaker=Name_Friend term=Story_Remember300_5
  figure friend love x=-90 y=-175 scale=0.9
  prop story/props/tins x=40 y=-182 scale=0.8
  figure drovik_teen shocked x=150 y=-175 scale=0.8 flip

page backdrop=story/backdrops/burst speaker=Name_Drovik term=Story_Remember300_6
  figure drovik_teen shocked x=0 y=-290 scale=1.5
  prop story/props/idea x=160 y=70

page backdrop=story/backdrops/street speaker=Name_Drovik term=Story_Remember300_7
  prop story/props/barrow x=70 y=-165 scale=1.1
  figure drovik_teen laugh x=-125 y=-175 scale=0.9

page backdrop=story/backdrops/street term=Story_Remember300_8
  prop story/props/barrow x=0 y=-130 scale=0.8
  figure friend deadpan x=140 y=-170 scale=0.7 flip
  figure drovik_teen sad x=-140 y=-170 scale=0.68
  prop story/props/pigeon x=10 y=-190 scale=0.6

page backdrop=story/backdrops/street speaker=Name_Granny term=Story_Remember300_9
  prop story/props/barrow x=140 y=-150 scale=0.85
  figure granny deadpan x=-80 y=-190 scale=1.05

page backdrop=story/backdrops/rays speaker=Name_Granny term=Story_Remember300_10
  figure granny laugh x=-50 y=-240 scale=1.3
  prop story/props/soup x=150 y=-178

page backdrop=story/backdrops/street term=Story_Remember300_11
  prop story/props/barrow x=150 y=-140 scale=0.75
  figure granny happy x=40 y=-178 scale=0.62
  figure passerby love x=-65 y=-180 scale=0.62
  figure shopkeeper worried x=-170 y=-180 scale=0.62

page backdrop=story/backdrops/grocer speaker=Name_Shopkeeper term=Story_Remember300_12
  figure shopkeeper smile x=-120 y=-175 scale=0.9
  figure drovik_teen shocked x=130 y=-175 scale=0.9 flip
  prop story/props/contract x=5 y=-70 scale=0.7

page backdrop=story/backdrops/depot term=Story_Remember300_13
  figure drovik_clerk happy x=-120 y=-175 scale=0.9
  figure friend happy x=130 y=-175 scale=0.9 flip

page backdrop=story/backdrops/depot speaker=Name_Friend term=Story_Remember300_14
  figure friend_empty_handed smile x=-50 y=-240 scale=1.3
  prop story/props/sandwich x=65 y=-75 scale=0.8
  prop story/props/sandwich x=130 y=-75 scale=0.8 flip

page backdrop=story/backdrops/depot term=Story_Remember300_15
  prop story/props/tins x=-150 y=-178
  figure father blink x=0 y=-175 scale=0.9
  prop story/props/tins x=140 y=-178
  prop story/props/ring x=150 y=-20 scale=0.55

page backdrop=story/backdrops/depot term=Story_Remember300_16
  prop story/props/coins x=-30 y=-180 scale=1.2
  prop story/props/coins x=80 y=-185
  figure drovik_clerk shocked x=-150 y=-175 scale=0.8
  figure friend dizzy x=165 y=-175 scale=0.75 flip

page backdrop=story/backdrops/lane speaker=Name_Drovik term=Story_Remember300_17
  prop story/props/tram x=0 y=-118 scale=0.9
  figure drovik_clerk happy x=-130 y=-190 scale=0.85
  figure father shocked x=140 y=-190 scale=0.85 flip

page backdrop=story/backdrops/lane speaker=Name_Father term=Story_Remember300_18
  figure father blink x=0 y=-345 scale=1.95

page backdrop=story/backdrops/lane term=Story_Remember300_19
  figure father happy x=-50 y=-150 scale=0.6
  figure drovik_clerk laugh x=60 y=-150 scale=0.62

page backdrop=story/backdrops/night_street speaker=Name_Partner term=Story_Remember300_20
  prop story/props/limousine x=-60 y=-150
  figure partner smug x=110 y=-200 scale=1.1 flip
