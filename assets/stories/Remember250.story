page backdrop=story/backdrops/schoolyard term=Story_Remember250_1
  figure drovik_child smile x=0 y=-165 scale=0.6

page backdrop=story/backdrops/classroom term=Story_Remember250_2
  figure drovik_child smug x=-20 y=-240 scale=1.3

page backdrop=story/backdrops/classroom term=Story_Remember250_3
  figure drovik_child worried x=-130 y=-175 scale=0.75
  figure friend_child deadpan x=110 y=-185 flip

page backdrop=story/backdrops/classroom speaker=Name_Friend term=Story_Remember250_4
  figure friend_child worried x=70 y=-240 scale=1.3 flip
  prop story/props/lunchbox x=-120 y=-178 scale=1.1

page backdrop=story/backdrops/rays speaker=Name_Drovik term=Story_Remember250_5
  figure drovik_child smug x=-120 y=-175 scale=0.85
  prop story/props/sandwich x=38 y=-58 scale=0.9
  figure friend_child happy x=120 y=-175 scale=0.9 flip

page backdrop=story/backdrops/schoolyard term=Story_Remember250_6
  figure drovik_child laugh x=-100 y=-170 scale=0.65
  prop story/props/lunchbox x=0 y=-175 scale=0.6
  figure friend_child laugh x=100 y=-170 scale=0.72 flip

page backdrop=story/backdrops/classroom term=Story_Remember250_7
  figure friend_child determined x=-70 y=-190 scale=1.05
  prop story/props/table x=120 y=-182 scale=0.8
  prop story/props/sandwich x=90 y=-106 scale=0.65
  prop story/props/sandwich x=150 y=-106 scale=0.65 flip

page backdrop=story/backdrops/avenue term=Story_Remember250_8
  prop buildings/house2_0 x=80 y=-130 scale=1.5
  figure drovik_teen happy x=-110 y=-185 scale=0.95

page backdrop=story/backdrops/gloom term=Story_Remember250_9
  figure drovik_teen shocked x=-80 y=-240 scale=1.3
  prop story/props/sandwich x=130 y=-60 scale=1.3

page backdrop=story/backdrops/lane speaker=Name_Friend term=Story_Remember250_10
  figure drovik_teen cry x=-125 y=-175 scale=0.85
  figure friend_empty_handed smug x=115 y=-175 scale=0.9 flip

page backdrop=story/backdrops/rays term=Story_Remember250_11
  figure drovik_teen laugh x=-120 y=-175 scale=0.9
  figure friend_empty_handed laugh x=130 y=-175 scale=0.9 flip
  prop story/props/sandwich x=-25 y=-45 scale=0.75
  prop story/props/sandwich x=40 y=-45 scale=0.75 flip
