page backdrop=story/backdrops/night_street term=Story_AlbaGomin7_1
  figure worker7 sleepy x=130 y=-175 scale=0.85 flip
  figure granny smile x=10 y=-175 scale=0.7
  figure kid sad x=-80 y=-175 scale=0.65
  figure passerby worried x=-165 y=-175 scale=0.7

page backdrop=story/backdrops/gloom speaker=Alba06 term=Story_AlbaGomin7_2
  figure worker7 dizzy x=90 y=-240 scale=1.3 flip
  figure drovik1 worried x=-130 y=-175 scale=0.8

page backdrop=rooms/room1 speaker=Name_Drovik term=Story_AlbaGomin7_3
  figure drovik_standing determined x=-110 y=-175 scale=0.9
  figure worker7 cry x=110 y=-175 scale=0.9 flip
  prop story/props/sandwich x=0 y=-100 scale=0.9
  prop story/props/crate x=0 y=-180
