page backdrop=story/backdrops/street speaker=Name_Drovik term=Story_AlbaGomin4_1
  figure worker4 blink x=110 y=-175 scale=0.9
  figure drovik1 smile x=-115 y=-175 scale=0.9
  prop story/props/notes x=30 y=70 scale=0.8

page backdrop=story/backdrops/gloom speaker=Alba03 term=Story_AlbaGomin4_2
  figure worker4 sad x=0 y=-215 scale=1.25

page backdrop=story/backdrops/night_street speaker=Name_Drovik term=Story_AlbaGomin4_3
  figure drovik1 happy x=-110 y=-175 scale=0.9
  figure worker4 cry x=135 y=-175 scale=0.9 flip
  prop story/props/notes x=20 y=80 scale=0.7
