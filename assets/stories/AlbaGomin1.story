page backdrop=story/backdrops/gloom speaker=Alba00 term=Story_AlbaGomin1_1
  figure worker1 cry x=0 y=-240 scale=1.3
  prop story/props/letter x=150 y=-60 scale=0.8

page backdrop=story/backdrops/night_street speaker=Alba00 term=Story_AlbaGomin1_2
  figure worker1 sad x=135 y=-175 scale=0.9 flip
  figure drovik1 worried x=-110 y=-175 scale=0.9

page backdrop=story/backdrops/rays speaker=Name_Drovik term=Story_AlbaGomin1_3
  figure drovik1 determined x=-120 y=-175 scale=0.9
  figure worker1 shocked x=130 y=-175 scale=0.9 flip
